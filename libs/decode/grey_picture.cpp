#include "grey_picture.h"

#include "jpeg_grey_reader.h"
#include "platform/image_read.h"
#include "symbol_room.h"

#include <QBuffer>
#include <QImageReader>

namespace decode {

namespace {

constexpr int notAPicture = -3;
constexpr int outOfMemory = -5;

// Luminance by the integer weights of ITU-R BT.601; Qt's own conversion to grey costs as much
// as decoding the picture.
QImage greyOfRgb32(const QImage& image) {
    QImage grey(image.size(), QImage::Format_Grayscale8);
    if (grey.isNull())
        return grey;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out[x] = static_cast<uchar>((306 * qRed(in[x]) + 601 * qGreen(in[x]) + 117 * qBlue(in[x]) + 0x200) >> 10);
    }
    return grey;
}

QImage toGrey(const QImage& image) {
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    return greyOfRgb32(image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32));
}

// The size that the picture's header announces, read without decoding a pixel; invalid when
// it announces none. A top-down BMP announces its height negative. The buffer is left at its start.
QSize announcedSize(QBuffer& buffer) {
    const QSize size = QImageReader(&buffer).size();
    buffer.seek(0);
    return size.width() > 0 && size.height() < 0 ? QSize(size.width(), -size.height()) : size;
}

// Other formats through Qt; the reader has already put transparent pixels on white paper.
// BMP, PNG, GIF and TIFF allow sides of millions of pixels within the pixel limit, so a picture
// a few pixels thin is told by its header before it is decoded.
GreyPicture readThroughQt(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (const QSize announced = announcedSize(buffer); announced.isValid() && !hasRoomForASymbol(announced))
        return {0, {}};
    const platform::ImageRead read = platform::readImageWithinLimit(&buffer);
    if (read.outcome == platform::ImageReadOutcome::TooLarge)
        return {outOfMemory, {}};
    if (read.outcome == platform::ImageReadOutcome::NotAPicture)
        return {notAPicture, {}};
    QImage grey = toGrey(read.image);
    if (grey.isNull())
        return {outOfMemory, {}};
    return {0, std::move(grey)};
}

} // namespace

GreyPicture greyPictureOf(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {notAPicture, {}};
    if (isJpeg(bytes))
        if (std::optional<GreyPicture> grey = readJpegGrey(bytes))
            return std::move(*grey);
    return readThroughQt(bytes);
}

} // namespace decode
