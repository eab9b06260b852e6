#include "pixel/check_bitmap.h"

#include "platform/image_read.h"

namespace pixel {

namespace {

constexpr std::size_t headerBytes = 14 + 40; // file header and BITMAPINFOHEADER

void appendLittleEndian(platform::ByteBuffer& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

// Written directly rather than through an image writer: every module row is one BMP row repeated
// twenty times, so the 10 MB picture of 89 modules costs little more than its copy.
platform::ByteBuffer checkBitmapBmp(const QImage& moduleBitmap) {
    const int width = moduleBitmap.width();
    const qint64 side = static_cast<qint64>(checkBitmapScale) * width;
    if (width <= 0 || !platform::fitsPixelLimit(side, side))
        return {};
    const std::size_t stride = static_cast<std::size_t>((3 * side + 3) / 4 * 4);
    const std::size_t pixelBytes = stride * static_cast<std::size_t>(side);
    platform::ByteBuffer bytes;
    bytes.reserve(headerBytes + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    appendLittleEndian(bytes, static_cast<std::uint32_t>(headerBytes + pixelBytes), 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, headerBytes, 4);
    appendLittleEndian(bytes, 40, 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(side), 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(side), 4); // rows from the bottom
    appendLittleEndian(bytes, 1, 2);                                // planes
    appendLittleEndian(bytes, 24, 2);                               // bits per pixel
    appendLittleEndian(bytes, 0, 4);                                // no compression
    appendLittleEndian(bytes, static_cast<std::uint32_t>(pixelBytes), 4);
    appendLittleEndian(bytes, 2835, 4); // 72 dpi, in pixels per metre
    appendLittleEndian(bytes, 2835, 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, 0, 4);
    platform::ByteBuffer row(stride, 0);
    for (int y = width - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const QRgb colour = moduleBitmap.valid(x, y) ? moduleBitmap.pixel(x, y) : qRgb(255, 255, 255);
            for (int dx = 0; dx < checkBitmapScale; ++dx) {
                std::uint8_t* pixel = row.data() + 3 * (checkBitmapScale * x + dx);
                pixel[0] = static_cast<std::uint8_t>(qBlue(colour));
                pixel[1] = static_cast<std::uint8_t>(qGreen(colour));
                pixel[2] = static_cast<std::uint8_t>(qRed(colour));
            }
        }
        for (int dy = 0; dy < checkBitmapScale; ++dy)
            bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

} // namespace pixel
