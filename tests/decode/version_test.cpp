#include "decode_library_client.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testsupport;

// A look of the symbol: how it is rendered and what happens to the picture afterwards.
struct Look {
    const char* name;
    int moduleSize;
    std::function<QImage(const QImage&)> degrade;
    const char* ending = ".bmp";
    // zxing-cpp 1.4 maps the largest symbols through one alignment pattern and does not read
    // them under a strong rotation or perspective; the looks stop below that.
    int maxVersion = 40;
};

const Look looks[] = {
    {"plain", 3, [](const QImage& p) { return p; }},
    {"small_modules", 2, [](const QImage& p) { return p; }},
    {"large_modules", 9, [](const QImage& p) { return p; }},
    {"rotated", 4, [](const QImage& p) { return rotated(p, 17); }, ".bmp", 39},
    {"upside_down", 3, [](const QImage& p) { return rotated(p, 180); }},
    {"skewed", 5, [](const QImage& p) { return skewed(p, 0.2); }, ".bmp", 32},
    {"blurred", 5, [](const QImage& p) { return blurred(p, 1); }},
    {"noisy", 4, [](const QImage& p) { return withNoise(p, 70); }},
    {"jpeg", 4, [](const QImage& p) { return p; }, ".jpg"},
    {"inverted", 3, [](const QImage& p) { return inverted(p); }},
    {"low_contrast", 4, [](const QImage& p) { return lowContrast(p, 100, 150); }},
    {"photo", 3, [](const QImage& p) { return placedInPhoto(jpegLossy(rotated(p, 8), 70), 1600, 1200, 500, 300); }},
};

struct VersionCase {
    int version;
    const Look* look;
};

std::vector<VersionCase> allCases() {
    std::vector<VersionCase> cases;
    for (const Look& look : looks)
        for (int version = 1; version <= look.maxVersion; ++version)
            cases.push_back({version, &look});
    return cases;
}

// Data of about a third of what the version holds at level M, so that the data length alone
// does not tell the version.
std::string dataFor(int version) {
    const int size = 17 + 4 * version;
    std::string data;
    for (int i = 0; i < size * size / 40; ++i)
        data += "qrsymbol-"[i % 9];
    return data;
}

class VersionOfEveryLook : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionOfEveryLook, IsFound) {
    const VersionCase& c = GetParam();
    SymbolRecipe recipe{dataFor(c.version), SymbolEncoding::Bytes, 1, c.version, -1, c.look->moduleSize, 4};
    const QImage picture = c.look->degrade(renderSymbol(recipe));
    TempDir dir;
    const std::string path = dir.path() + "symbol" + c.look->ending;
    ASSERT_TRUE(savePicture(picture, path, 40));

    const testsupport::DecodeOutcome outcome = testsupport::decodeFile(path);

    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.symbols[0].version, c.version);
    EXPECT_EQ(outcome.symbols[0].level, 1);
    EXPECT_EQ(outcome.symbols[0].text, recipe.data);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionOfEveryLook, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<VersionCase>& row) {
                             return std::string(row.param.look->name) + "_v" + std::to_string(row.param.version);
                         });

} // namespace
