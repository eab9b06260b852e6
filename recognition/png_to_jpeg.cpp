#include "recognition/png_to_jpeg.h"

#include "platform/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace recognition {

namespace {

constexpr int allocationLimitMiB = static_cast<int>(platform::Picture::maxPixelBytes / (1024 * 1024));

QImage decode(const platform::ByteBuffer& encoded) {
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(encoded.data()),
                                              static_cast<qsizetype>(encoded.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader refuses a picture whose header announces more pixels than the limit, before
    // it takes their memory.
    reader.setAllocationLimit(allocationLimitMiB);
    QImage image;
    reader.read(&image);
    return image;
}

QImage onWhite(const QImage& image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

platform::ByteBuffer ConvertImageToJpeg(const platform::ByteBuffer& encoded) {
    if (encoded.empty())
        return {};
    const QImage image = decode(encoded);
    if (image.isNull())
        return {};
    QByteArray jpeg;
    QBuffer output(&jpeg);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, "jpeg");
    if (!writer.write(image.hasAlphaChannel() ? onWhite(image) : image))
        return {};
    return platform::ByteBuffer(jpeg.begin(), jpeg.end());
}

} // namespace recognition
