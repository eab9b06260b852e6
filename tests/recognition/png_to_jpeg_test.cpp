/*
 * Encodes pictures drawn in memory, runs them through ConvertImageToJpeg and decodes the result to
 * check size, colours and the answer to unreadable input. Qt does the coding on both sides, so the
 * conversion is the one step under test.
 */
#include "recognition/png_to_jpeg.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using recognition::ConvertImageToJpeg;

platform::ByteBuffer encoded(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format));
    return platform::ByteBuffer(bytes.begin(), bytes.end());
}

QImage decoded(const platform::ByteBuffer& bytes, const char* format) {
    return QImage::fromData(
        QByteArrayView(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())), format);
}

TEST(ConvertImageToJpeg, TransparentPixelsBecomeWhite) {
    // Transparent black, as many PNG symbols are drawn: without flattening the ground turns black.
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            picture.setPixel(x, y, qRgba(0, 0, 0, 255));
    const QImage jpeg = decoded(ConvertImageToJpeg(encoded(picture, "PNG")), "JPEG");
    ASSERT_FALSE(jpeg.isNull());
    EXPECT_EQ(jpeg.size(), picture.size());
    // (50, 40) lies on the transparent ground and (20, 20) inside the black square, which spans 10
    // to 29. Both are well away from the edges, where JPEG smears, and the bounds leave room for
    // its loss.
    EXPECT_GT(qGray(jpeg.pixel(50, 40)), 240);
    EXPECT_LT(qGray(jpeg.pixel(20, 20)), 15);
}

TEST(ConvertImageToJpeg, OpaquePictureKeepsItsSizeAndColours) {
    // Neither 33 nor 17 is a multiple of 8, so the padding of JPEG's blocks must not show in the
    // size.
    QImage picture(33, 17, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 30));
    const QImage jpeg = decoded(ConvertImageToJpeg(encoded(picture, "PNG")), "JPEG");
    ASSERT_FALSE(jpeg.isNull());
    EXPECT_EQ(jpeg.size(), picture.size());
    EXPECT_NEAR(qRed(jpeg.pixel(16, 8)), 200, 12);
    EXPECT_NEAR(qGreen(jpeg.pixel(16, 8)), 30, 12);
}

TEST(ConvertImageToJpeg, UndecodableBytesGiveNothing) {
    // Only the first 8 bytes are used, the PNG signature, so the undefined pixels of this image do
    // not matter.
    const platform::ByteBuffer png = encoded(QImage(20, 20, QImage::Format_RGB32), "PNG");
    const struct {
        const char* name;
        platform::ByteBuffer bytes;
    } rows[] = {
        {"empty", {}},
        {"text", platform::toByteBuffer("not a picture")},
        {"signature only", platform::ByteBuffer(png.begin(), png.begin() + 8)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Failure is reported as an empty buffer, for empty input as well as for bytes that merely
        // start like a PNG.
        EXPECT_TRUE(ConvertImageToJpeg(row.bytes).empty());
    }
}

} // namespace
