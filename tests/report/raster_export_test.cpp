#include "decode_library_client.h"
#include "engine_harness.h"
#include "symbol_grid.h"
#include "temp_dir.h"

#include "platform/file_io.h"

#include <QImage>
#include <gtest/gtest.h>

namespace reporttest {
namespace {

// A raster kind at a resolution, with the page in pixels that it must give: the 10 cm page and
// the 9 cm item square at 0.5 cm.
struct RasterCase {
    const char* name;
    GRExportImageType type;
    int dpi;
    int pagePixels;
    int itemLeftPixels;
    int itemPixels;
};

const RasterCase rasterCases[] = {
    {"Jpeg72", greitJPEG, 72, 283, 14, 255},
    {"Jpeg350", greitJPEG, 350, 1378, 69, 1240},
    {"Tiff72", greitTIFF, 72, 283, 14, 255},
    {"Tiff350", greitTIFF, 350, 1378, 69, 1240},
};

class RasterExport : public ::testing::TestWithParam<RasterCase> {
protected:
    std::string exportSymbol(const std::string& text, int level, int version, int mask = 0) {
        ExportRequest request;
        request.text = text;
        request.level = level;
        request.version = version;
        request.mask = mask;
        request.imageType = GetParam().type;
        request.dpi = GetParam().dpi;
        request.path = m_dir.path() + "page" + std::to_string(m_count++);
        EXPECT_TRUE(exportWithEngine(m_templatePath, request)) << text << " v" << version << " level " << level;
        return request.path;
    }

    testsupport::TempDir m_dir;
    std::string m_templatePath = writeTemplate(m_dir.path());
    int m_count = 0;
};

// Every version at every level decodes back to the same text, version and level, drawn with
// whole-pixel modules, centred in the item square with the border left white.
TEST_P(RasterExport, everyVersionAndLevelRoundTripsOnSnappedModules) {
    const RasterCase& raster = GetParam();
    for (int version = 1; version <= 40; ++version) {
        for (int level = 1; level <= 4; ++level) {
            SCOPED_TRACE("version " + std::to_string(version) + " level " + std::to_string(level));
            const std::string text = "BQ" + std::to_string(version * 10 + level);
            const std::string path = exportSymbol(text, level, version);
            const std::vector<testsupport::SymbolResult> symbols = testsupport::decodeFile(path).symbols;
            ASSERT_EQ(symbols.size(), 1u);
            EXPECT_EQ(symbols[0].text, text);
            EXPECT_EQ(symbols[0].version, version);
            EXPECT_EQ(symbols[0].level, level - 1);

            const QImage image(QString::fromStdString(path));
            ASSERT_EQ(image.width(), raster.pagePixels);
            ASSERT_EQ(image.height(), raster.pagePixels);
            const int modules = 4 * version + 17;
            const int side = modules * (raster.itemPixels / modules);
            const int offset = raster.itemLeftPixels + (raster.itemPixels - side) / 2;
            EXPECT_EQ(darkBounds(image), QRect(offset, offset, side, side));
            platform::deleteFile(path);
        }
    }
}

// The version is the smallest at or above the asked one that holds the text; 0 and values
// outside 1..40 ask for none.
TEST_P(RasterExport, versionGrowsToHoldTheText) {
    const std::string text(100, 'a'); // byte mode: version 5 at L, 10 at H
    const struct {
        const char* name;
        int level;
        int version;
        int expected;
    } rows[] = {
        {"automatic L", 1, 0, 5}, {"automatic H", 4, 0, 10}, {"below need", 4, 7, 10},
        {"above need", 1, 20, 20}, {"negative", 1, -3, 5},   {"beyond 40", 1, 41, 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<testsupport::SymbolResult> symbols = testsupport::decodeFile(exportSymbol(text, row.level, row.version)).symbols;
        ASSERT_EQ(symbols.size(), 1u);
        EXPECT_EQ(symbols[0].version, row.expected);
        EXPECT_EQ(symbols[0].text, text);
    }
}

// A text that fills version 40 at each level: 1 pixel modules at 72 dpi still decode.
TEST_P(RasterExport, fullVersion40DecodesAtEveryLevel) {
    const int byteCapacity[] = {2953, 2331, 1663, 1273};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::string text;
        for (int i = 0; i < byteCapacity[level - 1]; ++i)
            text += static_cast<char>('a' + i % 26);
        const std::vector<testsupport::SymbolResult> symbols = testsupport::decodeFile(exportSymbol(text, level, 0)).symbols;
        ASSERT_EQ(symbols.size(), 1u);
        EXPECT_EQ(symbols[0].version, 40);
        EXPECT_EQ(symbols[0].text, text);
    }
}

// Chinese text is stored as its UTF-8 bytes and decodes to the same characters.
TEST_P(RasterExport, chineseTextRoundTrips) {
    const std::string text = "二维码生成测试 ABC 123";
    const std::vector<testsupport::SymbolResult> symbols = testsupport::decodeFile(exportSymbol(text, 2, 0)).symbols;
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0].text, text);
}

// Mask 1..8 draws mask pattern 0..7 at the asked level; 0 and values outside 1..8 draw the
// automatic choice, which is one of those patterns drawn the same way.
TEST_P(RasterExport, maskValueSelectsThePattern) {
    const std::string text = "MASK TEST 0123456789";
    const int version = 3;
    const int modules = 4 * version + 17;
    const int levelBits[] = {1, 0, 3, 2};
    for (int level = 1; level <= 4; ++level) {
        for (int mask = 1; mask <= 8; ++mask) {
            SCOPED_TRACE("level " + std::to_string(level) + " mask " + std::to_string(mask));
            const QImage image(QString::fromStdString(exportSymbol(text, level, version, mask)));
            const FormatInformation format = readFormatInformation(image, darkBounds(image), modules);
            EXPECT_EQ(format.mask, mask - 1);
            EXPECT_EQ(format.levelBits, levelBits[level - 1]);
        }
    }
    if (GetParam().type != greitTIFF)
        return; // pixel equality needs the lossless format
    for (const int automatic : {0, -1, 9}) {
        SCOPED_TRACE("mask value " + std::to_string(automatic));
        const QImage image(QString::fromStdString(exportSymbol(text, 2, version, automatic)));
        const FormatInformation format = readFormatInformation(image, darkBounds(image), modules);
        ASSERT_GE(format.mask, 0);
        const QImage chosen(QString::fromStdString(exportSymbol(text, 2, version, format.mask + 1)));
        EXPECT_EQ(image, chosen);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RasterExport, ::testing::ValuesIn(rasterCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace reporttest
