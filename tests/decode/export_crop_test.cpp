#include "decode_library_client.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace testsupport;

// The export page at 350 dpi: 1378 pixels square, the symbol in the 1240-pixel item square at
// 69 pixels, drawn with the largest whole module size that fits and centred there.
constexpr int pageSide = 1378;
constexpr int itemLeft = 69;
constexpr int itemSide = 1240;

struct ExportPage {
    QImage picture;
    int symbolLeft = 0;
    int symbolSide = 0;
};

ExportPage exportPage(int version) {
    const int modules = 17 + 4 * version;
    const int moduleSize = itemSide / modules;
    const QImage symbol = renderSymbol({"BQ" + std::to_string(version), SymbolEncoding::Text, 1, version, -1, moduleSize, 0});
    ExportPage page;
    page.symbolSide = symbol.width();
    page.symbolLeft = itemLeft + (itemSide - page.symbolSide) / 2;
    page.picture = QImage(pageSide, pageSide, QImage::Format_Grayscale8);
    page.picture.fill(0xff);
    QPainter painter(&page.picture);
    painter.drawImage(page.symbolLeft, page.symbolLeft, symbol);
    return page;
}

// As the report engine writes its exports: grey JPEG at quality 100, or RGB TIFF with LZW.
bool saveExport(const QImage& page, const std::string& path, bool jpeg) {
    QImageWriter writer(QString::fromStdString(path), jpeg ? "jpeg" : "tiff");
    if (jpeg)
        writer.setQuality(100);
    else
        writer.setCompression(1);
    return writer.write(jpeg ? page : page.convertToFormat(QImage::Format_RGB888));
}

struct ExportCase {
    int version;
    bool jpeg;
};

std::vector<ExportCase> everyVersion() {
    std::vector<ExportCase> cases;
    for (const bool jpeg : {true, false})
        for (int version = 1; version <= 40; ++version)
            cases.push_back({version, jpeg});
    return cases;
}

class ExportCrop : public ::testing::TestWithParam<ExportCase> {};

// P0 and P2, which the crop takes as its corners, lie on the symbol's square to the pixel.
TEST_P(ExportCrop, IsTheSymbolsSquare) {
    const ExportCase& c = GetParam();
    const ExportPage page = exportPage(c.version);
    TempDir dir;
    const std::string path = dir.path() + (c.jpeg ? "export.JPG" : "export.TIF");
    ASSERT_TRUE(saveExport(page.picture, path, c.jpeg));

    const testsupport::DecodeOutcome outcome = testsupport::decodeFile(path);

    ASSERT_EQ(outcome.count, 1);
    const std::array<int, 8>& p = outcome.symbols[0].points;
    const int low = page.symbolLeft;
    const int high = page.symbolLeft + page.symbolSide;
    EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[4], p[5]}), (std::array<int, 4>{low, low, high, high}));
    EXPECT_EQ(outcome.symbols[0].version, c.version);
}

INSTANTIATE_TEST_SUITE_P(Versions, ExportCrop, ::testing::ValuesIn(everyVersion()),
                         [](const ::testing::TestParamInfo<ExportCase>& row) {
                             return std::string(row.param.jpeg ? "jpg" : "tif") + "_v" + std::to_string(row.param.version);
                         });

struct LargePageCase {
    const char* name;
    int version;
    int moduleSize;
    int left; // odd offsets, which a half-size search cannot tell
    int top;
};

const LargePageCase largePageCases[] = {
    {"v2_modules_9", 2, 9, 1301, 707},
    {"v7_modules_7", 7, 7, 211, 1093},
    {"v15_modules_5", 15, 5, 1777, 333},
    {"v25_modules_4", 25, 4, 905, 401},
};

class LargePageCrop : public ::testing::TestWithParam<LargePageCase> {};

// A large picture is searched at half size; the corners still come to the pixel.
TEST_P(LargePageCrop, IsTheSymbolsSquare) {
    const LargePageCase& c = GetParam();
    const QImage symbol = renderSymbol({"large page", SymbolEncoding::Text, 1, c.version, -1, c.moduleSize, 0});
    QImage page(3000, 2000, QImage::Format_Grayscale8);
    page.fill(0xff);
    QPainter painter(&page);
    painter.drawImage(c.left, c.top, symbol);
    painter.end();
    TempDir dir;
    const std::string path = dir.path() + "large.jpg";
    ASSERT_TRUE(saveExport(page, path, true));

    const testsupport::DecodeOutcome outcome = testsupport::decodeFile(path);

    ASSERT_EQ(outcome.count, 1);
    const std::array<int, 8>& p = outcome.symbols[0].points;
    EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[4], p[5]}),
              (std::array<int, 4>{c.left, c.top, c.left + symbol.width(), c.top + symbol.height()}));
}

INSTANTIATE_TEST_SUITE_P(Symbols, LargePageCrop, ::testing::ValuesIn(largePageCases),
                         [](const ::testing::TestParamInfo<LargePageCase>& row) { return std::string(row.param.name); });

} // namespace
