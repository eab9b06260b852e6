/*
 * Asks for a path with Qt's file dialogs, converting the filter and the start name on the way in
 * and the chosen path on the way out.
 */
#include "shell/file_dialogs.h"

#include <QFile>
#include <QFileDialog>

namespace shell {

namespace {

std::optional<std::string> chosenPath(const QString& path) {
    // Qt returns an empty path when the user cancels.
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

// "Pictures|*.jpg;*.png" has its bar at 8 and becomes "Pictures (*.jpg *.png)". A filter without a
// bar goes to Qt unchanged.
QString qtFileFilter(const std::string& filter) {
    const QString text = QString::fromStdString(filter);
    const qsizetype bar = text.indexOf(u'|');
    if (bar < 0)
        return text;
    QString patterns = text.mid(bar + 1);
    patterns.replace(u';', u' ');
    return text.left(bar) + QStringLiteral(" (") + patterns + u')';
}

std::optional<std::string> askOpenPath(QWidget* owner, const std::string& filter) {
    return chosenPath(QFileDialog::getOpenFileName(owner, QString(), QString(), qtFileFilter(filter), nullptr,
                                                   QFileDialog::DontUseNativeDialog));
}

std::optional<std::string> askSavePath(QWidget* owner, const std::string& filter,
                                       const std::string& startName) {
    // Decoded with the counterpart of encodeName, so a name in the system's bytes survives the way
    // through QString.
    const QString start = QFile::decodeName(QByteArray::fromStdString(startName));
    return chosenPath(QFileDialog::getSaveFileName(owner, QString(), start, qtFileFilter(filter), nullptr,
                                                   QFileDialog::DontUseNativeDialog));
}

} // namespace shell
