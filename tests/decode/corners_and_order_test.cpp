/*
 * Checks where the decoder places a symbol's four corners and in which order it lists several
 * symbols. Both suites draw version 2 symbols in memory, save them as PNG through decodePicture
 * and compare what the decode library reports. Corners turns one symbol and expects P0 to P3 to
 * turn with it; ReadingOrder lays out two or three symbols and expects their texts row by row,
 * left to right within a row.
 */
#include "decode_library_client.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace testsupport;

constexpr int moduleSize = 4;
constexpr int quietZone = 4;

QImage symbolOf(const std::string& text) {
    return renderSymbol({text, SymbolEncoding::Text, 1, 2, -1, moduleSize, quietZone});
}

// The picture moved down by offset pixels on white.
QImage loweredBy(const QImage& picture, int offset) {
    QImage out(picture.width(), picture.height() + offset, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, offset, picture);
    return out;
}

// A blank of the same size; it takes up a symbol's place in a layout without adding a result.
QImage whiteLike(const QImage& picture) {
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    return out;
}

testsupport::DecodeOutcome decodePicture(const QImage& picture) {
    TempDir dir;
    const std::string path = dir.path() + "picture.png";
    EXPECT_TRUE(savePicture(picture, path));
    return testsupport::decodeFile(path);
}

struct CornerCase {
    const char* name;
    int degrees;
    // Where P0..P3 of the symbol lie after the turn, as corners of the picture's grid square:
    // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    int firstCorner;
};

class Corners : public ::testing::TestWithParam<CornerCase> {};

TEST_P(Corners, FollowTheFinderPatterns) {
    const CornerCase& c = GetParam();
    const QImage picture = rotated(symbolOf("corners"), c.degrees);
    // Version 2 has 25 modules, so with both margins the picture is 33 * 4 = 132 pixels wide and
    // the grid runs from 16 to 116.
    const int low = quietZone * moduleSize;
    const int high = picture.width() - low;
    const int gridCorners[4][2] = {{low, low}, {high, low}, {high, high}, {low, high}};

    const testsupport::DecodeOutcome outcome = decodePicture(picture);

    ASSERT_EQ(outcome.count, 1);
    for (int k = 0; k < 4; ++k) {
        // P0 to P3 go clockwise from the symbol's own top-left corner. After a quarter turn
        // firstCorner is 1, so P0 is expected at (116, 16) and P3, at index (1 + 3) % 4 = 0, at
        // (16, 16).
        const int* expected = gridCorners[(c.firstCorner + k) % 4];
        EXPECT_LE(std::abs(outcome.symbols[0].points[2 * k] - expected[0]), moduleSize) << "P" << k << ".x";
        EXPECT_LE(std::abs(outcome.symbols[0].points[2 * k + 1] - expected[1]), moduleSize) << "P" << k << ".y";
    }
}

INSTANTIATE_TEST_SUITE_P(Turns, Corners,
                         ::testing::Values(CornerCase{"upright", 0, 0}, CornerCase{"quarter_turn", 90, 1},
                                           CornerCase{"half_turn", 180, 2}, CornerCase{"three_quarter_turn", 270, 3}),
                         [](const ::testing::TestParamInfo<CornerCase>& row) { return std::string(row.param.name); });

struct OrderCase {
    const char* name;
    // Called by the test, so no picture is drawn while the static table is set up.
    QImage (*picture)();
    std::vector<std::string> texts;
};

// Sorting by x alone would fail lower_row_further_left, and sorting by y alone would fail
// row_slightly_uneven, where the left symbol lies 20 pixels lower than the right one.
const OrderCase orderCases[] = {
    {"side_by_side", [] { return sideBySide(symbolOf("left"), symbolOf("right"), 40); }, {"left", "right"}},
    {"stacked", [] { return stacked(symbolOf("top"), symbolOf("bottom"), 40); }, {"top", "bottom"}},
    // The right symbol stands a little higher (less than a quarter of a height): still one row.
    {"row_slightly_uneven", [] { return sideBySide(loweredBy(symbolOf("left"), 20), symbolOf("right"), 40); },
     {"left", "right"}},
    {"lower_row_further_left",
     [] { return stacked(sideBySide(whiteLike(symbolOf("x")), symbolOf("upper"), 40),
                         symbolOf("lower"), 40); },
     {"upper", "lower"}},
    {"three", [] { return stacked(sideBySide(symbolOf("one"), loweredBy(symbolOf("two"), 12), 40), symbolOf("three"), 40); },
     {"one", "two", "three"}},
};

class ReadingOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReadingOrder, RowsThenLeftToRight) {
    const OrderCase& c = GetParam();
    const testsupport::DecodeOutcome outcome = decodePicture(c.picture());

    std::vector<std::string> texts;
    for (const testsupport::SymbolResult& symbol : outcome.symbols)
        texts.push_back(symbol.text);
    EXPECT_EQ(outcome.count, static_cast<int>(c.texts.size()));
    EXPECT_EQ(texts, c.texts);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReadingOrder, ::testing::ValuesIn(orderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& row) { return std::string(row.param.name); });

} // namespace
