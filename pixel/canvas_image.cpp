/*
 * Keeps the canvas as one RGB32 image on which all drawing happens, translating between Qt's
 * colour order and 0x00BBGGRR. Reads and writes outside the image are harmless, and a canvas
 * without area is a null image that drawing skips.
 */
#include "pixel/canvas_image.h"

#include "pixel/box_picture.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>

namespace pixel {

namespace {

QImage whiteImage(int width, int height) {
    // Negative sizes count as 0, which gives a null image.
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

CanvasImage::CanvasImage(int width, int height, bool visible)
    : m_image(whiteImage(width, height)), m_visible(visible) {}

int CanvasImage::width() const { return m_image.width(); }

int CanvasImage::height() const { return m_image.height(); }

void CanvasImage::setSize(int width, int height) {
    if (width == m_image.width() && height == m_image.height())
        return;
    // The old pixels stay at the top left; a larger canvas gains white margins, a smaller one cuts
    // them off.
    QImage resized = whiteImage(width, height);
    if (!resized.isNull() && !m_image.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = resized;
    changed();
}

void CanvasImage::setVisible(bool visible) {
    m_visible = visible;
    changed();
}

void CanvasImage::clear() {
    m_image.fill(Qt::white);
    changed();
}

void CanvasImage::setBackgroundPicture(const platform::ByteBuffer& encoded) {
    const QImage picture = decodePicture(encoded);
    if (picture.isNull() || m_image.isNull())
        return;
    QPainter painter(&m_image);
    painter.drawImage(0, 0, picture);
    // The painter must let go of m_image before changed() runs, since an override may read the
    // image.
    painter.end();
    changed();
}

std::uint32_t CanvasImage::pixel(int x, int y) const {
    // White outside the image makes module centres beyond a capture count as light.
    if (!m_image.valid(x, y))
        return 0xFFFFFF;
    const QRgb rgb = m_image.pixel(x, y);
    // Red goes into the lowest byte: red 0x12, green 0x34, blue 0x56 gives 0x563412.
    return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
           static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

void CanvasImage::setPixel(int x, int y, std::uint32_t colour) {
    if (!m_image.valid(x, y))
        return;
    m_image.setPixel(x, y, qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    changed();
}

platform::ByteBuffer CanvasImage::content() const {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    if (m_image.isNull() || !m_image.save(&device, "BMP"))
        return {};
    return platform::ByteBuffer(bytes.begin(), bytes.end());
}

} // namespace pixel
