/*
 * Decodes encoded bytes and scales pictures to the box, answering unusable input with a null
 * image.
 */
#include "pixel/box_picture.h"

#include "platform/image_read.h"

#include <QBuffer>
#include <QByteArray>

namespace pixel {

QImage decodePicture(const platform::ByteBuffer& encoded) {
    if (encoded.empty())
        return {};
    // fromRawData copies nothing, so encoded must stay alive and unchanged while device reads it;
    // decoding ends before this method returns.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(encoded.data()),
                                               static_cast<qsizetype>(encoded.size()));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return platform::readImageWithinLimit(&device).image;
}

QImage stretchToBox(const QImage& picture, int width, int height) {
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace pixel
