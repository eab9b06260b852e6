#include "pixel/window/file_dialogs.h"

#include <QFile>
#include <QFileDialog>

namespace pixelwindow {

namespace {

std::optional<std::string> run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

void prepare(QFileDialog& dialog, const QString& name, const pixel::FileDialogSettings& settings) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(QString::fromStdString(settings.title));
    dialog.setNameFilter(qtFileFilter(settings.filter));
    dialog.setWindowModality(Qt::ApplicationModal);
}

} // namespace

QString qtFileFilter(const std::string& filter) {
    const QString text = QString::fromStdString(filter);
    const qsizetype bar = text.indexOf(u'|');
    if (bar < 0)
        return text;
    QString patterns = text.mid(bar + 1);
    patterns.replace(u';', u' ');
    return text.left(bar) + QStringLiteral(" (") + patterns + u')';
}

std::optional<std::string> askOpenPath(QWidget* owner, const QString& name, const pixel::FileDialogSettings& settings) {
    QFileDialog dialog(owner);
    prepare(dialog, name, settings);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

std::optional<std::string> askSavePath(QWidget* owner, const QString& name, const pixel::FileDialogSettings& settings,
                                       const std::string& fileName) {
    QFileDialog dialog(owner);
    prepare(dialog, name, settings);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString suffix = QString::fromStdString(settings.defaultExtension);
    suffix.remove(QStringLiteral("*.")); // stored as "*.svg"
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(fileName)));
    return run(dialog);
}

} // namespace pixelwindow
