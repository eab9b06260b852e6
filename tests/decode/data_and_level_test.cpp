/*
 * Checks the text, error correction level and version that the decode library reports for a single
 * symbol. DataText stores its data as plain text, as bare bytes or as UTF-8 with an ECI and
 * expects UTF-8 back in each case; Level draws the same short text at the four levels.
 */
#include "decode_library_client.h"
#include "platform/cp936_text.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {

using namespace testsupport;

struct DataCase {
    const char* name;
    // Not always UTF-8: the Latin-1 row ends in the byte E9, an incomplete UTF-8 sequence, and
    // still has to come back as é.
    std::string data;
    SymbolEncoding encoding;
    std::string expectedText;
};

std::vector<DataCase> dataCases() {
    return {
        {"ascii_text", "abc", SymbolEncoding::Text, "abc"},
        {"digits", "0123456789", SymbolEncoding::Text, "0123456789"},
        {"utf8_bytes", "二维码 test", SymbolEncoding::Bytes, "二维码 test"},
        {"gbk_bytes", platform::utf8ToCp936UntilUnmappable("中文二维码测试"), SymbolEncoding::Bytes, "中文二维码测试"},
        {"eci_declared_utf8", "Größe 中文", SymbolEncoding::Utf8Eci, "Größe 中文"},
        {"latin1_bytes", "caf\xE9", SymbolEncoding::Bytes, "café"},
    };
}

class DataText : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataText, ComesBackAsUtf8) {
    const DataCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.path() + "data.png";
    ASSERT_TRUE(savePicture(renderSymbol({c.data, c.encoding, 1, 0, -1, 4, 4}), path));

    const testsupport::DecodeOutcome outcome = testsupport::decodeFile(path);

    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.symbols[0].text, c.expectedText);
}

INSTANTIATE_TEST_SUITE_P(Encodings, DataText, ::testing::ValuesIn(dataCases()),
                         [](const ::testing::TestParamInfo<DataCase>& row) { return std::string(row.param.name); });

class Level : public ::testing::TestWithParam<int> {};

TEST_P(Level, IsReported) {
    TempDir dir;
    const std::string path = dir.path() + "level.png";
    // Version 2 is fixed and holds the five bytes even at level H, so only the level changes
    // between the runs.
    ASSERT_TRUE(savePicture(renderSymbol({"level", SymbolEncoding::Text, GetParam(), 2, -1, 4, 4}), path));

    const testsupport::DecodeOutcome outcome = testsupport::decodeFile(path);

    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.symbols[0].level, GetParam());
    EXPECT_EQ(outcome.symbols[0].version, 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, Level, ::testing::Values(0, 1, 2, 3), [](const ::testing::TestParamInfo<int>& row) {
    // Picks a single letter as the test's name: 2 gives Q.
    return std::string(1, "LMQH"[row.param]);
});

} // namespace
