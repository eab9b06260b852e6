#include "decode_library_client.h"
#include "platform/file_io.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QPainter>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testsupport;

void putLittleEndian(platform::ByteBuffer& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A 24-bit BMP whose header announces width x height (rows top-down when height is negative)
// and holds only a few pixels of it: a picture reader fills the rest of such a file, so a
// hundred bytes stand for a picture at the pixel limit.
platform::ByteBuffer bmpAnnouncing(std::int32_t width, std::int32_t height) {
    platform::ByteBuffer bytes(54 + 64, 0x80);
    constexpr std::size_t pixelsAt = 54;
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLittleEndian(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    putLittleEndian(bytes, 6, 0, 4);
    putLittleEndian(bytes, 10, pixelsAt, 4);
    putLittleEndian(bytes, 14, 40, 4); // the size of the info header that follows
    putLittleEndian(bytes, 18, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(bytes, 22, static_cast<std::uint32_t>(height), 4);
    putLittleEndian(bytes, 26, 1, 2);  // planes
    putLittleEndian(bytes, 28, 24, 2); // bits per pixel
    putLittleEndian(bytes, 30, 0, 4);  // no compression
    putLittleEndian(bytes, 34, 0, 4);
    putLittleEndian(bytes, 38, 2835, 4);
    putLittleEndian(bytes, 42, 2835, 4);
    putLittleEndian(bytes, 46, 0, 4);
    putLittleEndian(bytes, 50, 0, 4);
    return bytes;
}

// A version 1 symbol of one pixel a module and no quiet zone, 21 x 21 pixels, in the middle of
// a white width x height picture.
QImage smallestSymbolIn(int width, int height) {
    const QImage symbol = renderSymbol({"thin", SymbolEncoding::Text, 1, 1, -1, 1, 0});
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage((width - symbol.width()) / 2, (height - symbol.height()) / 2, symbol);
    return picture;
}

QImage white(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

struct ShapeCase {
    const char* name;
    // Makes the picture inside the directory and returns its path.
    std::function<std::string(const std::string& dir)> make;
    int expectedCount;
};

std::string writtenBmp(const std::string& dir, std::int32_t width, std::int32_t height) {
    platform::writeFile(dir + "picture.bmp", bmpAnnouncing(width, height));
    return dir + "picture.bmp";
}

std::string savedAs(const std::string& dir, const QImage& picture, const char* name) {
    savePicture(picture, dir + name);
    return dir + name;
}

// Pictures a few pixels thin along one side and millions long along the other hold no symbol
// and are answered without their pixels; the narrowest pictures that hold one are still read.
const ShapeCase shapeCases[] = {
    {"wide_bmp_four_rows_at_the_pixel_limit", [](const std::string& d) { return writtenBmp(d, 16774916, 4); }, 0},
    {"wide_bmp_four_rows", [](const std::string& d) { return writtenBmp(d, 2621444, 4); }, 0},
    {"tall_bmp_four_columns", [](const std::string& d) { return writtenBmp(d, 4, 8388612); }, 0},
    {"tall_bmp_four_columns_top_down", [](const std::string& d) { return writtenBmp(d, 4, -524282); }, 0},
    {"one_pixel_png", [](const std::string& d) { return savedAs(d, white(1, 1), "dot.png"); }, 0},
    {"png_twenty_rows", [](const std::string& d) { return savedAs(d, white(3000, 20), "strip.png"); }, 0},
    {"jpeg_four_rows", [](const std::string& d) { return savedAs(d, white(65500, 4), "strip.jpg"); }, 0},
    {"narrowest_png_holding_a_symbol", [](const std::string& d) {
         return savedAs(d, smallestSymbolIn(21, 1000), "narrow.png");
     }, 1},
    {"lowest_png_holding_a_symbol", [](const std::string& d) {
         return savedAs(d, smallestSymbolIn(1000, 21), "low.png");
     }, 1},
};

class PictureShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PictureShapes, GiveTheirCount) {
    TempDir dir;
    const DecodeOutcome outcome = decodeFile(GetParam().make(dir.path()));

    EXPECT_EQ(outcome.count, GetParam().expectedCount);
    for (const SymbolResult& symbol : outcome.symbols) {
        EXPECT_EQ(symbol.text, "thin");
        EXPECT_EQ(symbol.version, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PictureShapes, ::testing::ValuesIn(shapeCases),
                         [](const ::testing::TestParamInfo<ShapeCase>& row) { return std::string(row.param.name); });

} // namespace
