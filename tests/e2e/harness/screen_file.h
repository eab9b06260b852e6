#pragma once

#include <QImage>
#include <QString>

namespace e2e {

// The picture held by an X window dump file (XWD, version 7, ZPixmap of 32 bits per pixel),
// the format in which Xvfb keeps its screen in a file; a null image for any other content.
QImage readScreenFile(const QString& path);

} // namespace e2e
