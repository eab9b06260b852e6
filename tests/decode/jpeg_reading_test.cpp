/*
 * Checks that the decode library reads different kinds of JPEG and reports corners in the
 * coordinates of the stored pixels. JpegKinds writes one symbol in four ways, ExifOrientation
 * compares a JPEG that carries an orientation with a PNG of the same picture as Qt loads it, and
 * LargeJpeg places symbols in a 3000 x 2000 photo and works out the expected corners from the
 * layout.
 */
#include "cmyk_jpeg.h"
#include "decode_library_client.h"
#include "platform/file_io.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testsupport;

QImage symbolOf(const std::string& text, int version, int moduleSize) {
    return renderSymbol({text, SymbolEncoding::Bytes, 1, version, -1, moduleSize, 4});
}

// Compares x and y of the four corners one by one, so that a failure names its coordinate: index 5
// is P2.y.
void expectNear(const std::array<int, 8>& points, const std::array<int, 8>& expected, int tolerance) {
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_LE(std::abs(points[i] - expected[i]), tolerance) << "P" << i / 2 << (i % 2 == 0 ? ".x" : ".y");
}

struct JpegKind {
    const char* name;
    // Writes the picture as this kind of JPEG.
    std::function<bool(const QImage&, const std::string&)> save;
};

const JpegKind jpegKinds[] = {
    {"colour", [](const QImage& p, const std::string& path) { return savePicture(p, path, 90); }},
    {"grey", [](const QImage& p, const std::string& path) {
         return p.convertToFormat(QImage::Format_Grayscale8).save(QString::fromStdString(path), "JPEG", 90);
     }},
    {"progressive", [](const QImage& p, const std::string& path) {
         // QImage::save has no progressive setting, so the writer is used directly.
         QImageWriter writer(QString::fromStdString(path), "JPEG");
         writer.setProgressiveScanWrite(true);
         return writer.write(p);
     }},
    {"cmyk", [](const QImage& p, const std::string& path) { return decodetest::saveCmykJpeg(p, path); }},
};

class JpegKinds : public ::testing::TestWithParam<JpegKind> {};

TEST_P(JpegKinds, Decode) {
    TempDir dir;
    const std::string path = dir.path() + "symbol.jpg";
    ASSERT_TRUE(GetParam().save(symbolOf("jpeg kind", 3, 4), path));

    const testsupport::DecodeOutcome outcome = testsupport::decodeFile(path);

    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.symbols[0].text, "jpeg kind");
    EXPECT_EQ(outcome.symbols[0].version, 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegKinds, ::testing::ValuesIn(jpegKinds),
                         [](const ::testing::TestParamInfo<JpegKind>& row) { return std::string(row.param.name); });

// The JPEG with an Exif block right after its start marker that records the orientation, its
// numbers in the byte order asked for.
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation, bool bigEndian) {
    const auto u16 = [bigEndian](int value) {
        const char high = static_cast<char>(value >> 8), low = static_cast<char>(value & 0xFF);
        return bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    };
    // Takes only values that fit 16 bits; the upper half is written as zero, before or after the
    // value as the byte order asks: 8 is 00 00 00 08 or 08 00 00 00.
    const auto u32 = [&](int value) { return bigEndian ? u16(0) + u16(value) : u16(value) + u16(0); };
    // The entry holds the tag, the type short, a count of 1 and the value. A short takes the first
    // two bytes of the four-byte value field in either byte order, so the zero follows it.
    const QByteArray tiff = QByteArray(bigEndian ? "MM" : "II") + u16(42) + u32(8) // header, directory at 8
                            + u16(1) + u16(0x0112) + u16(3) + u32(1) + u16(orientation) + u16(0) // one entry
                            + u32(0);                                                       // no next directory
    // The size is passed because a plain C string would end at the first zero.
    const QByteArray block = QByteArray("Exif\0\0", 6) + tiff;
    // The length covers its own two bytes but not the marker's: 6 + 26 + 2 = 34. JPEG stores it
    // high byte first, whatever order the Exif numbers use.
    const int length = static_cast<int>(block.size()) + 2;
    QByteArray marker("\xFF\xE1", 2);
    marker += static_cast<char>(length >> 8);
    marker += static_cast<char>(length & 0xFF);
    return jpeg.left(2) + marker + block + jpeg.mid(2);
}

struct OrientationCase {
    const char* name;
    int orientation; // Exif 1..8
    bool bigEndian;
    int sceneWidth; // 1600 and more: a picture searched at half size first
};

const OrientationCase orientationCases[] = {
    {"quarter_turn", 6, true, 500},
    {"large_transposed", 5, false, 1600},
};

class ExifOrientation : public ::testing::TestWithParam<OrientationCase> {};

// The corners lie where they are in the picture as Qt shows it, which the rest of the program
// crops from: with the pixels as stored, whatever orientation an Exif block records.
TEST_P(ExifOrientation, CornersMatchThePictureAsShown) {
    const OrientationCase& c = GetParam();
    const int width = c.sceneWidth;
    const QImage scene = placedInPhoto(symbolOf("oriented", 2, 5), width, width * 3 / 4, width / 10, width / 5);
    QByteArray stored;
    QBuffer buffer(&stored);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(scene.save(&buffer, "JPEG", 90));
    TempDir dir;
    const std::string jpeg = dir.path() + "oriented.jpg";
    const QByteArray withOrientation = withExifOrientation(stored, c.orientation, c.bigEndian);
    platform::writeFile(jpeg, platform::ByteBuffer(withOrientation.begin(), withOrientation.end()));
    const QImage shown(QString::fromStdString(jpeg));
    // Both orientations in the table swap width and height, so a loader that applied them would
    // turn 500 x 375 into 375 x 500 and stop the test here; so would a file that fails to load.
    ASSERT_EQ(shown.size(), scene.size());
    const std::string png = dir.path() + "shown.png";
    ASSERT_TRUE(savePicture(shown, png));

    const testsupport::DecodeOutcome fromJpeg = testsupport::decodeFile(jpeg);
    const testsupport::DecodeOutcome fromShown = testsupport::decodeFile(png);

    ASSERT_EQ(fromJpeg.count, 1);
    ASSERT_EQ(fromShown.count, 1);
    EXPECT_EQ(fromJpeg.symbols[0].text, "oriented");
    // PNG is lossless, so both files show the same picture and each coordinate may differ by at
    // most 4 pixels.
    expectNear(fromJpeg.symbols[0].points, fromShown.symbols[0].points, 4);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ExifOrientation, ::testing::ValuesIn(orientationCases),
                         [](const ::testing::TestParamInfo<OrientationCase>& row) { return std::string(row.param.name); });

struct LargeJpegCase {
    const char* name;
    int version;
    int moduleSize;
};

// Large symbols are found at half size; modules of two pixels vanish there, so those symbols
// are found only at full size.
const LargeJpegCase largeJpegCases[] = {
    {"large_modules", 5, 9},
    {"medium_modules", 12, 4},
    {"two_pixel_modules", 10, 2},
};

class LargeJpeg : public ::testing::TestWithParam<LargeJpegCase> {};

TEST_P(LargeJpeg, GivesFullSizeCornersAndVersion) {
    const LargeJpegCase& c = GetParam();
    const std::string text = std::string("large picture ") + c.name;
    const QImage symbol = symbolOf(text, c.version, c.moduleSize);
    // Odd offsets do not fall on whole pixels at half size: 1301 becomes 650.5.
    constexpr int left = 1301, top = 707;
    TempDir dir;
    const std::string path = dir.path() + "photo.jpg";
    ASSERT_TRUE(savePicture(placedInPhoto(symbol, 3000, 2000, left, top), path, 90));
    // The corners exclude the margin of four modules. Version 5 at 9 pixels a module is (37 + 8) *
    // 9 = 405 wide, so low is 36, high is 369, and P0 is expected at (1337, 743) and P2 at (1670,
    // 1076).
    const int low = 4 * c.moduleSize;
    const int high = symbol.width() - low;
    const std::array<int, 8> expected = {left + low,  top + low,  left + high, top + low,
                                         left + high, top + high, left + low,  top + high};

    const testsupport::DecodeOutcome outcome = testsupport::decodeFile(path);

    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.symbols[0].text, text);
    EXPECT_EQ(outcome.symbols[0].version, c.version);
    EXPECT_EQ(outcome.symbols[0].level, 1);
    // One module, but no less than 3 pixels: 9 for the largest modules, 3 for those of two pixels.
    expectNear(outcome.symbols[0].points, expected, std::max(c.moduleSize, 3));
}

INSTANTIATE_TEST_SUITE_P(Symbols, LargeJpeg, ::testing::ValuesIn(largeJpegCases),
                         [](const ::testing::TestParamInfo<LargeJpegCase>& row) { return std::string(row.param.name); });

} // namespace
