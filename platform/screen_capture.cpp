/*
 * Grabs the primary screen through Qt and encodes it as a JPEG file.
 */
#include "platform/screen_capture.h"

#include "platform/file_io.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

namespace platform {

bool captureScreenToJpeg(const std::string& path) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return false;
    const QPixmap grab = screen->grabWindow(0);
    if (grab.isNull())
        return false;
    if (grab.toImage().save(QString::fromStdString(path), "JPEG"))
        return true;
    // A failed save can leave a partial file, which must not be taken for a capture.
    deleteFile(path);
    return false;
}

} // namespace platform
