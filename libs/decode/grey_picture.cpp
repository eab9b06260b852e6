#include "grey_picture.h"

#include "jpeg_grey_reader.h"
#include "platform/picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace decode {

namespace {

constexpr int notAPicture = -3;
constexpr int outOfMemory = -5;

bool fitsPixelLimit(QSize size) {
    return static_cast<qint64>(size.width()) * size.height() * 4 <= platform::Picture::maxPixelBytes;
}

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

QImage toGrey(QImage image) {
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    if (image.hasAlphaChannel()) {
        // Transparent pixels count as the light paper under them.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = std::move(flat);
    }
    return greyOfRgb32(image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32));
}

GreyPicture readThroughQt(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(static_cast<int>(platform::Picture::maxPixelBytes / (1024 * 1024)));
    const QSize announced = reader.size();
    if (announced.isValid() && !fitsPixelLimit(announced))
        return {outOfMemory, {}};
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {notAPicture, {}};
    QImage grey = toGrey(std::move(image));
    if (grey.isNull())
        return {outOfMemory, {}};
    return {0, std::move(grey)};
}

} // namespace

GreyPicture greyPictureOf(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {notAPicture, {}};
    if (isJpeg(bytes))
        if (std::optional<GreyPicture> grey = readJpegGrey(bytes, 1))
            return std::move(*grey);
    return readThroughQt(bytes);
}

} // namespace decode
