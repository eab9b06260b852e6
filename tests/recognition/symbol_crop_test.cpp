/*
 * Tests that DecodeAndCropSymbol cuts the symbol's rectangle out of a picture file, returns it
 * encoded by the file name's ending and leaves it in the caller's picture object. Most cases write
 * a half black, half white page and a script that tells the fake decode library which corners to
 * report, so that size and position of the crop are known in advance. The last test uses a
 * rendered symbol and the library in the data directory. The library directory has to be set
 * before decoding, so each test does that first.
 */
#include "platform/file_io.h"
#include "recognition/decoder_package.h"
#include "recognition/symbol_crop.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage imageOf(const platform::ByteBuffer& bytes) {
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
}

bool isJpeg(const platform::ByteBuffer& b) { return b.size() > 2 && b[0] == 0xFF && b[1] == 0xD8; }
// The first two bytes give the byte order of a TIFF. The number 42 follows in two bytes, so its
// low byte is at index 2 for "II" and at index 3 for "MM".
bool isTiff(const platform::ByteBuffer& b) {
    return b.size() > 4 && ((b[0] == 'I' && b[1] == 'I' && b[2] == 42) || (b[0] == 'M' && b[1] == 'M' && b[3] == 42));
}

// A 300 x 200 page whose left half is black, saved under name in dir.
std::string writePage(const testsupport::TempDir& dir, const std::string& name) {
    QImage page(300, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 150; ++x)
            page.setPixel(x, y, qRgb(0, 0, 0));
    const std::string path = dir.path() + name;
    // The format is named explicitly, so the page's content agrees with its ending in any mix of
    // cases.
    const bool isTif = platform::endsWithIgnoringCase(name, ".tif");
    page.save(QString::fromStdString(path), isTif ? "TIFF" : "JPEG");
    return path;
}

// The script goes into a file beside the picture, because here the picture itself must stay
// readable for the crop.
void writeScript(const std::string& picturePath, const std::string& script) {
    platform::writeFile(picturePath + ".script", platform::toByteBuffer(script));
}

} // namespace

TEST(SymbolCrop, CutsTheP0ToP2RectangleInTheFormatOfTheNamesEnding) {
    tavok::setDecodeLibraryDirectory(FAKE_DECODE_LIBRARY_DIR);
    struct Case {
        const char* name;
        const char* file;
        bool (*format)(const platform::ByteBuffer&);
    } cases[] = {
        {"lower-case jpg", "page.jpg", isJpeg},
        {"upper-case JPG", "page.JPG", isJpeg},
        {"mixed-case Jpg", "page.Jpg", isJpeg},
        {"upper-case TIF", "page.TIF", isTiff},
    };
    for (const Case& c : cases) {
        // A new directory for each case keeps an earlier page and script out of the next one.
        testsupport::TempDir dir;
        const std::string path = writePage(dir, c.file);
        // P0 (100, 40), P1 and P3 unused, P2 (250, 160): a 150 x 120 crop.
        writeScript(path, "count 1\nsymbol 3 1 100 40 250 40 250 160 100 160 61\n");
        platform::Picture picture;
        const platform::ByteBuffer bytes = recognition::DecodeAndCropSymbol(path, picture);
        EXPECT_TRUE(c.format(bytes)) << c.name;
        const QImage crop = imageOf(bytes);
        EXPECT_EQ(crop.width(), 150) << c.name;
        EXPECT_EQ(crop.height(), 120) << c.name;
        // The crop starts at page x 100, so its x 10 is page x 110, left of the edge at 150, and
        // its x 100 is page x 200, right of it. The grey limits leave room for JPEG loss.
        EXPECT_LT(qGray(crop.pixel(10, 10)), 60) << c.name << ": the crop starts in the black half";
        EXPECT_GT(qGray(crop.pixel(100, 10)), 200) << c.name << ": and ends in the white half";
        EXPECT_EQ(picture.width(), 150) << c.name << ": the picture object holds the crop";
    }
}

TEST(SymbolCrop, NoSymbolOrAnotherEndingGivesNothing) {
    tavok::setDecodeLibraryDirectory(FAKE_DECODE_LIBRARY_DIR);
    testsupport::TempDir dir;
    const std::string noSymbol = writePage(dir, "empty.jpg");
    writeScript(noSymbol, "count 0\n");
    const std::string png = dir.path() + "page.png";
    // JPEG bytes under a .png name, with a script that does report a symbol: the ending alone is
    // the reason that nothing comes back.
    platform::writeFile(png, platform::readFile(writePage(dir, "source.jpg")));
    writeScript(png, "count 1\nsymbol 3 1 0 0 10 0 10 10 0 10 61\n");

    platform::Picture picture;
    // The 7 x 9 blank makes it visible whether a call without a symbol touched the caller's
    // picture.
    ASSERT_TRUE(picture.createBlank(7, 9));
    EXPECT_TRUE(recognition::DecodeAndCropSymbol(noSymbol, picture).empty());
    EXPECT_EQ(picture.width(), 7) << "the picture object keeps what it held";
    EXPECT_TRUE(recognition::DecodeAndCropSymbol(dir.path() + "missing.jpg", picture).empty());
    EXPECT_TRUE(recognition::DecodeAndCropSymbol(png, picture).empty()) << "format code 0 saves nothing";
}

TEST(SymbolCrop, CropsARealSymbolToItsModules) {
    testsupport::DataDir dataDir;
    tavok::setDecodeLibraryDirectory(dataDir.path());
    testsupport::SymbolRecipe recipe;
    recipe.data = "https://bellorn.example/crop";
    recipe.version = 3; // 29 modules
    recipe.moduleSize = 6;
    recipe.quietZone = 10;
    const std::string path = dataDir.path() + "rendered.jpg";
    ASSERT_TRUE(testsupport::savePicture(testsupport::renderSymbol(recipe), path, 95));
    platform::Picture picture;
    const QImage crop = imageOf(recognition::DecodeAndCropSymbol(path, picture));
    // A version 3 symbol has 4 * 3 + 17 = 29 modules a side, so 174 pixels at 6 each, without the
    // quiet zone. Three pixels either way allow for the corners the decoder estimates.
    EXPECT_NEAR(crop.width(), 29 * 6, 3);
    EXPECT_NEAR(crop.height(), 29 * 6, 3);
    // Pixel (3, 3) is the middle of the first 6-pixel module, so a crop that is off by a pixel or
    // two still hits it.
    EXPECT_LT(qGray(crop.pixel(3, 3)), 80) << "the top-left finder's corner module is dark";
}
