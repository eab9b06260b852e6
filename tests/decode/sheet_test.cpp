#include "decode_library_client.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testsupport;

std::string cellText(int index) { return "sheet cell " + std::to_string(index + 1); }

// A columns x rows sheet of symbols on white, packed so that neighbouring quiet zones touch:
// cells of one size, each symbol at its cell's top left corner. The versions go round the list
// given, so that neighbours differ in size.
QImage sheetOf(int columns, int rows, const std::vector<int>& versions, int moduleSize) {
    std::vector<QImage> symbols;
    int cell = 0;
    for (int i = 0; i < columns * rows; ++i) {
        const int version = versions[static_cast<std::size_t>(i) % versions.size()];
        symbols.push_back(renderSymbol({cellText(i), SymbolEncoding::Text, 1, version, -1, moduleSize, 4}));
        cell = std::max(cell, symbols.back().width());
    }
    QImage sheet(columns * cell, rows * cell, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < columns * rows; ++i) {
        const QImage& symbol = symbols[static_cast<std::size_t>(i)];
        painter.drawImage((i % columns) * cell, (i / columns) * cell, symbol);
    }
    return sheet;
}

// A phone's view of a printed sheet: a little turned and in perspective, soft, grainy, and
// through JPEG, lying in a larger scene.
QImage photographed(const QImage& sheet, int width, int height) {
    const QImage paper = withNoise(blurred(skewed(rotated(sheet, 0.5), 0.04), 1), 8);
    return jpegLossy(placedInPhoto(paper, width, height, (width - paper.width()) / 2, (height - paper.height()) / 2), 80);
}

struct SheetCase {
    const char* name;
    int columns;
    int rows;
    std::function<QImage(const QImage&)> look;
    std::vector<int> versions;
    int moduleSize;
    const char* ending;
};

const auto asPrinted = [](const QImage& sheet) { return sheet; };

const SheetCase sheetCases[] = {
    {"grid_2x2_one_version", 2, 2, asPrinted, {2}, 4, ".png"},
    {"grid_3x3", 3, 3, asPrinted, {1, 3, 1, 2}, 4, ".png"},
    {"grid_4x4", 4, 4, asPrinted, {3, 1, 6, 2, 8, 4, 1}, 3, ".png"},
    {"grid_4x4_jpeg", 4, 4, asPrinted, {1, 2, 3, 5}, 4, ".jpg"},
    {"photo_of_64_small_symbols", 8, 8, [](const QImage& sheet) { return photographed(sheet, 3000, 2400); },
     {2, 3}, 5, ".jpg"},
};

class Sheet : public ::testing::TestWithParam<SheetCase> {};

// Every symbol comes back, row by row from the top and left to right within a row.
TEST_P(Sheet, GivesEverySymbolInReadingOrder) {
    const SheetCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.path() + "sheet" + c.ending;
    ASSERT_TRUE(savePicture(c.look(sheetOf(c.columns, c.rows, c.versions, c.moduleSize)), path, 90));
    std::vector<std::string> expected;
    for (int i = 0; i < c.columns * c.rows; ++i)
        expected.push_back(cellText(i));

    const testsupport::DecodeOutcome outcome = testsupport::decodeFile(path);

    std::vector<std::string> texts;
    for (const testsupport::SymbolResult& symbol : outcome.symbols)
        texts.push_back(symbol.text);
    EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(Sheets, Sheet, ::testing::ValuesIn(sheetCases),
                         [](const ::testing::TestParamInfo<SheetCase>& row) { return std::string(row.param.name); });

} // namespace
