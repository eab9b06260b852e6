/*
 * Keeps one decoded raster in a QImage behind a private Impl and moves it between encoded bytes
 * and pixels. Loading a file reads its bytes and then takes the same path as loading from memory;
 * saving a file encodes in memory first. A null QImage is the one mark of an empty picture: failed
 * loads, empty crops and refused sizes all end in it, and saving then yields no bytes.
 */
#include "platform/picture.h"

#include "platform/file_io.h"
#include "platform/image_read.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <algorithm>

namespace platform {

namespace {

constexpr int jpegQuality = 95;
constexpr int tiffLzwCompression = 1;

QByteArray readerFormatName(PictureFormat format) {
    switch (format) {
    case PictureFormat::Bmp: return "bmp";
    case PictureFormat::Gif: return "gif";
    case PictureFormat::Jpeg: return "jpeg";
    case PictureFormat::Tiff: return "tiff";
    case PictureFormat::Unknown: break;
    }
    return {};
}

// Decodes through the shared reader, which refuses pictures over the pixel limit.
QImage readImage(QIODevice* device, PictureFormat format) {
    return readImageWithinLimit(device, readerFormatName(format)).image;
}

// Each supported format is converted to a pixel layout without alpha first, so transparency is not
// carried into the output. Gif and Unknown report false without touching the device.
bool writeImage(const QImage& image, QIODevice* device, PictureFormat format) {
    QImageWriter writer(device, {});
    switch (format) {
    case PictureFormat::Bmp:
        writer.setFormat("bmp");
        return writer.write(image.convertToFormat(QImage::Format_RGB888));
    case PictureFormat::Jpeg:
        writer.setFormat("jpeg");
        writer.setQuality(jpegQuality);
        return writer.write(image.convertToFormat(QImage::Format_RGB32));
    case PictureFormat::Tiff:
        writer.setFormat("tiff");
        writer.setCompression(tiffLzwCompression);
        return writer.write(image.convertToFormat(QImage::Format_RGB888));
    case PictureFormat::Gif:
    case PictureFormat::Unknown: break;
    }
    return false;
}

} // namespace

struct Picture::Impl {
    QImage image;
};

Picture::Picture() : m_impl(std::make_unique<Impl>()) {}
Picture::~Picture() = default;

bool Picture::loadFile(const std::string& path, PictureFormat format) { return loadBytes(readFile(path), format); }

bool Picture::loadBytes(const ByteBuffer& bytes, PictureFormat format) {
    // fromRawData copies nothing, so bytes must outlive data and buffer; all decoding is over
    // before this call returns.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The assignment also runs on failure, so a failed load drops the picture held before.
    m_impl->image = bytes.empty() ? QImage() : readImage(&buffer, format);
    return !m_impl->image.isNull();
}

// Sorting and clamping give a half-open range on each axis. In a picture 100 wide, x1 = 120 and x2
// = 30 become left 30 and right 100, which keeps the 70 columns 30 to 99.
void Picture::crop(int x1, int y1, int x2, int y2) {
    QImage& image = m_impl->image;
    const int left = std::clamp(std::min(x1, x2), 0, image.width());
    const int right = std::clamp(std::max(x1, x2), 0, image.width());
    const int top = std::clamp(std::min(y1, y2), 0, image.height());
    const int bottom = std::clamp(std::max(y1, y2), 0, image.height());
    // QImage::copy takes a rectangle of zero width and height as the whole image, so an empty
    // range has to be caught before the call.
    image = (right > left && bottom > top) ? image.copy(left, top, right - left, bottom - top) : QImage();
}

bool Picture::createBlank(int width, int height) {
    m_impl->image = fitsPixelLimit(width, height) ? QImage(width, height, QImage::Format_RGB888) : QImage();
    // A new QImage has undefined pixels until it is filled; on the null image of a refused size,
    // fill does nothing.
    m_impl->image.fill(Qt::white);
    return !m_impl->image.isNull();
}

bool Picture::isEmpty() const { return m_impl->image.isNull(); }
int Picture::width() const { return m_impl->image.width(); }
int Picture::height() const { return m_impl->image.height(); }

// QRgb holds red above blue, so the channels are reassembled in the opposite order: red 0x11,
// green 0x22 and blue 0x33 give 0x00332211. Alpha is dropped, and a position outside cannot be
// told from a black pixel.
std::uint32_t Picture::pixel(int x, int y) const {
    const QImage& image = m_impl->image;
    if (!image.valid(x, y))
        return 0;
    const QRgb rgb = image.pixel(x, y);
    return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
           static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

// Takes the colour apart in the order pixel() builds it; the top byte is ignored and qRgb makes
// the pixel opaque.
void Picture::setPixel(int x, int y, std::uint32_t colour) {
    QImage& image = m_impl->image;
    if (!image.valid(x, y))
        return;
    image.setPixel(x, y, qRgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff));
}

bool Picture::saveFile(const std::string& path, PictureFormat format) const {
    const ByteBuffer bytes = saveBytes(format);
    return !bytes.empty() && writeFile(path, bytes);
}

ByteBuffer Picture::saveBytes(PictureFormat format) const {
    if (m_impl->image.isNull())
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!writeImage(m_impl->image, &buffer, format))
        return {};
    return ByteBuffer(data.begin(), data.end());
}

} // namespace platform
