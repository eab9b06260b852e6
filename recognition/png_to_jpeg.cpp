#include "recognition/png_to_jpeg.h"

#include "platform/image_read.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

namespace recognition {

platform::ByteBuffer ConvertImageToJpeg(const platform::ByteBuffer& encoded) {
    if (encoded.empty())
        return {};
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(encoded.data()),
                                              static_cast<qsizetype>(encoded.size()));
    QBuffer input(&data);
    input.open(QIODevice::ReadOnly);
    // The shared reader refuses pictures over the pixel limit and puts transparent pixels on white.
    const platform::ImageRead read = platform::readImageWithinLimit(&input);
    if (read.outcome != platform::ImageReadOutcome::Read)
        return {};
    QByteArray jpeg;
    QBuffer output(&jpeg);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, "jpeg");
    if (!writer.write(read.image))
        return {};
    return platform::ByteBuffer(jpeg.begin(), jpeg.end());
}

} // namespace recognition
