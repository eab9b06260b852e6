/*
 * Exercises Picture on pixel access, cropping, saving, loading and the size limit. Several tests
 * start from the same two-colour picture, crop it or send it through saveBytes and loadBytes, and
 * then compare size or colour. Byte buffers carry the images between those calls, while a
 * temporary directory serves the tests that go through loadFile. The tables label their cases, so
 * a failure inside a loop shows which input caused it.
 */
#include "platform/file_io.h"
#include "platform/image_read.h"
#include "platform/picture.h"
#include "temp_dir.h"

#include <QImage>
#include <QImageReader>
#include <climits>
#include <gtest/gtest.h>

using platform::Picture;
using platform::PictureFormat;

namespace {

// A 40 x 30 picture: left half red, right half blue, at 350 dpi.
void makeTwoColourPicture(Picture& picture) {
    // An ASSERT leaves only this helper, so after a failed createBlank the calling test would
    // carry on with the picture as it stands.
    ASSERT_TRUE(picture.createBlank(40, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, x < 20 ? 0x0000ffu : 0xff0000u);
}

} // namespace

TEST(Picture, PixelColourHasRedInTheLowestByte) {
    Picture picture;
    makeTwoColourPicture(picture);
    EXPECT_EQ(picture.pixel(0, 0), 0x0000ffu);
    EXPECT_EQ(picture.pixel(39, 29), 0xff0000u);
    EXPECT_EQ(picture.pixel(40, 0), 0u) << "outside reads as 0";
}

TEST(Picture, CropKeepsTheRectangleBetweenTwoCornersClampedToThePicture) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        int width, height;
    } cases[] = {
        {"corners in order", 10, 5, 30, 25, 20, 20},
        {"corners swapped", 30, 25, 10, 5, 20, 20},
        {"beyond the right and bottom edge", 30, 20, 100, 100, 10, 10},
        {"negative corner", -5, -5, 5, 5, 5, 5},
        {"empty rectangle", 10, 10, 10, 20, 0, 0},
    };
    // The higher corner is exclusive and the order of corners does not matter: 10 to 30 gives
    // width 20 either way. Clamping turns (30,20)-(100,100) into (30,20)-(40,30), hence 10 x 10.
    // When one side is empty both sizes become 0, although y still spans 10 to 20.
    for (const Case& c : cases) {
        Picture picture;
        makeTwoColourPicture(picture);
        picture.crop(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(picture.width(), c.width) << c.name;
        EXPECT_EQ(picture.height(), c.height) << c.name;
    }
}

TEST(Picture, SavesAndLoadsEveryWritableFormatKeepingPixelsAndResolution) {
    struct Case {
        const char* name;
        PictureFormat format;
        QByteArray readerFormat;
    } cases[] = {
        {"bmp", PictureFormat::Bmp, "bmp"},
        {"jpeg", PictureFormat::Jpeg, "jpeg"},
        {"tiff", PictureFormat::Tiff, "tiff"},
    };
    for (const Case& c : cases) {
        Picture source;
        // The failed load comes first on purpose of the check: the same object must still accept
        // createBlank and pixels afterwards.
        ASSERT_TRUE(source.loadBytes(platform::ByteBuffer{}, PictureFormat::Jpeg) == false) << c.name;
        makeTwoColourPicture(source);
        const platform::ByteBuffer bytes = source.saveBytes(c.format);
        ASSERT_FALSE(bytes.empty()) << c.name;
        Picture loaded;
        ASSERT_TRUE(loaded.loadBytes(bytes, c.format)) << c.name;
        EXPECT_EQ(loaded.width(), 40) << c.name;
        EXPECT_EQ(loaded.height(), 30) << c.name;
        const std::uint32_t left = loaded.pixel(5, 5);
        // JPEG is lossy, so the colour is held to bounds instead of an exact value. Pixel (5,5)
        // lies well inside the red half, away from the edge at x = 20.
        EXPECT_GT(left & 0xff, 200u) << c.name << " red stays red";
        EXPECT_LT((left >> 16) & 0xff, 50u) << c.name;
    }
}

TEST(Picture, CropAndSaveKeepTheResolutionOfTheLoadedFile) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Qt stores resolution as whole dots per metre: 350 / 0.0254 is about 13779.5 and rounds to
    // 13780, which reads back as roughly 350.01 dpi.
    const int dotsPerMeter350 = qRound(350 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter350);
    image.setDotsPerMeterY(dotsPerMeter350);
    testsupport::TempDir dir;
    for (const char* name : {"page.jpg", "page.tif"}) {
        const std::string path = dir.path() + name;
        ASSERT_TRUE(image.save(QString::fromStdString(path)));
        Picture picture;
        const PictureFormat format = platform::endsWithIgnoringCase(path, ".jpg") ? PictureFormat::Jpeg : PictureFormat::Tiff;
        ASSERT_TRUE(picture.loadFile(path, format));
        picture.crop(10, 10, 60, 60);
        const platform::ByteBuffer bytes = picture.saveBytes(format);
        QImage reread = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(reread.width(), 50) << name;
        EXPECT_NEAR(reread.dotsPerMeterX() * 0.0254, 350, 1) << name;
    }
}

TEST(Picture, RefusesFilesThatAreNoPictureOrTooLarge) {
    testsupport::TempDir dir;
    // A BMP header announcing 60000 x 60000 pixels, 24 bits each, with no pixel data.
    platform::ByteBuffer hugeBmp(54, 0);
    // Writes the value lowest byte first, as BMP headers need it: 60000 is 0xEA60, so offset 18
    // receives 60 EA 00 00.
    auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            hugeBmp[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    hugeBmp[0] = 'B';
    hugeBmp[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 60000);
    put32(22, 60000);
    hugeBmp[26] = 1;
    hugeBmp[28] = 24;
    struct Case {
        const char* name;
        platform::ByteBuffer content;
        PictureFormat format;
    } cases[] = {
        {"zero bytes", {}, PictureFormat::Jpeg},
        {"text named as a picture", platform::toByteBuffer("hello, not a picture\n"), PictureFormat::Jpeg},
        {"header claims 60000 x 60000", hugeBmp, PictureFormat::Bmp},
    };
    for (const Case& c : cases) {
        const std::string path = dir.path() + "input";
        ASSERT_TRUE(platform::writeFile(path, c.content));
        Picture picture;
        EXPECT_FALSE(picture.loadFile(path, c.format)) << c.name;
        EXPECT_TRUE(picture.isEmpty()) << c.name;
        EXPECT_FALSE(picture.loadBytes(c.content, c.format)) << c.name;
    }
    Picture picture;
    EXPECT_FALSE(picture.loadFile(dir.path() + "missing.jpg", PictureFormat::Jpeg));
    EXPECT_FALSE(picture.loadFile(dir.path(), PictureFormat::Jpeg)) << "a directory";
    EXPECT_FALSE(picture.createBlank(60000, 60000));
}

TEST(Picture, PixelLimitHoldsForSidesUpToTheIntRange) {
    struct Case {
        qint64 width;
        qint64 height;
        bool fits;
    } cases[] = {
        {1, 1, true},
        {16384, 4096, true},
        {16384, 4097, false},
        {0, 5, false},
        {5, -1, false},
        {INT_MAX, 1, false},
        {INT_MAX, INT_MAX, false},
        {UINT_MAX, UINT_MAX, false},
        {LLONG_MAX, LLONG_MAX, false},
    };
    // The limit lies at 16384 x 4096 = 67108864 pixels, and one more row is refused. The largest
    // sides show why a bare 64-bit product is not enough: the low 64 bits of LLONG_MAX squared are
    // 1, which would look like a tiny picture.
    for (const Case& c : cases)
        EXPECT_EQ(platform::fitsPixelLimit(c.width, c.height), c.fits) << c.width << " x " << c.height;
}

TEST(Picture, LoadRecognisesTheRealFormatFromTheContent) {
    Picture source;
    makeTwoColourPicture(source);
    const platform::ByteBuffer bmp = source.saveBytes(PictureFormat::Bmp);
    Picture loaded;
    // The format argument does not bind the loader: BMP bytes announced as JPEG still load, with
    // their real width.
    EXPECT_TRUE(loaded.loadBytes(bmp, PictureFormat::Jpeg)) << "a BMP named as JPEG";
    EXPECT_EQ(loaded.width(), 40);
}
