#include "pixel/window/canvas_widget.h"
#include "pixel/window/pixel_window.h"

#include <QBuffer>
#include <QImage>

namespace pixelwindow {

platform::ByteBuffer PixelWindow::captureRectangle(int left, int top, int right, int bottom) {
    const QPoint origin = geometry().topLeft();
    const QRect area(QPoint(left, top) - origin, QSize(right - left, bottom - top));
    if (area.isEmpty())
        return {};
    // The window's own rendering of the area, as it stands now: the picture box painted at
    // its present size, and never the capture canvas, which may still lie over it showing an
    // earlier capture or nothing. What lies outside the window is white.
    QImage shot(area.size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    const bool canvasShown = m_captureCanvas->isVisibleTo(this);
    m_captureCanvas->hide();
    render(&shot, QPoint(), QRegion(area.intersected(rect())));
    m_captureCanvas->setVisible(canvasShown);

    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    if (!shot.save(&device, "BMP"))
        return {};
    return platform::ByteBuffer(bytes.begin(), bytes.end());
}

} // namespace pixelwindow
