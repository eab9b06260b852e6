/*
 * Asks the user for a path to open or save and returns it in the file system's encoding. Both
 * functions build a dialog on the stack, let prepare apply the shared settings, add their own mode
 * and then block in run until the user answers.
 */
#include "pixel/window/file_dialogs.h"

#include "shell/file_dialogs.h"

#include <QFile>
#include <QFileDialog>

namespace pixelwindow {

namespace {

std::optional<std::string> run(QFileDialog& dialog) {
    // A cancelled dialog and an accepted one without a selection give the same empty result.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

void prepare(QFileDialog& dialog, const QString& name, const pixel::FileDialogSettings& settings) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(QString::fromStdString(settings.title));
    dialog.setNameFilter(shell::qtFileFilter(settings.filter));
    dialog.setWindowModality(Qt::ApplicationModal);
    // Qt's own dialog, the same on every desktop, where the user may type a path.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
}

} // namespace

std::optional<std::string> askOpenPath(QWidget* owner, const QString& name,
                                       const pixel::FileDialogSettings& settings) {
    QFileDialog dialog(owner);
    prepare(dialog, name, settings);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

std::optional<std::string> askSavePath(QWidget* owner, const QString& name,
                                       const pixel::FileDialogSettings& settings,
                                       const std::string& fileName) {
    QFileDialog dialog(owner);
    prepare(dialog, name, settings);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The name need not exist yet; for one that does, the dialog asks before replacing it.
    dialog.setFileMode(QFileDialog::AnyFile);
    QString suffix = QString::fromStdString(settings.defaultExtension);
    suffix.remove(QStringLiteral("*.")); // stored as "*.svg"
    // The suffix is wanted without wildcard or dot: "*.svg" becomes "svg", and a typed "code" is
    // returned as "code.svg".
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(fileName)));
    return run(dialog);
}

} // namespace pixelwindow
