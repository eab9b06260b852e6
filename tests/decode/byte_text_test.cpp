/*
 * Checks that text stored in Chinese or Japanese character codes comes back from the decoder as
 * the same UTF-8. Each row of the two tables becomes a picture, which decodePicture saves as PNG
 * and hands to the decode library by its path. The first suite puts a sentence's GBK or Shift_JIS
 * bytes in a byte segment, where nothing names the character set; the second uses Kanji segments,
 * whose mode settles it.
 */
#include "decode_library_client.h"
#include "kanji_symbol.h"
#include "platform/cp936_text.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {

using namespace testsupport;

enum class Bytes { Gbk, ShiftJis };

struct SentenceCase {
    const char* name;
    const char* sentence; // UTF-8
    Bytes bytes;          // how the symbol stores it, without an ECI
};

// Real sentences of two characters and up, stored as raw bytes in one byte segment.
const SentenceCase sentences[] = {
    {"gbk_two_characters", "中文", Bytes::Gbk},
    {"gbk_greeting", "你好", Bytes::Gbk},
    {"gbk_three_characters", "二维码", Bytes::Gbk},
    {"gbk_four_characters", "谢谢你们", Bytes::Gbk},
    {"gbk_weather", "今天天气很好", Bytes::Gbk},
    {"gbk_with_punctuation", "欢迎光临，祝您购物愉快！", Bytes::Gbk},
    {"gbk_mixed_with_ascii_lines", "价格：128元\r\n地址：北京市海淀区中关村大街1号", Bytes::Gbk},
    {"gbk_instruction", "请扫描二维码下载最新版本", Bytes::Gbk},
    {"shift_jis_two_kanji", "東京", Bytes::ShiftJis},
    {"shift_jis_japan", "日本", Bytes::ShiftJis},
    {"shift_jis_hiragana", "ひらがな", Bytes::ShiftJis},
    {"shift_jis_katakana", "カタカナ", Bytes::ShiftJis},
    {"shift_jis_thanks", "ありがとう", Bytes::ShiftJis},
    {"shift_jis_sentence", "本日は晴天なり。", Bytes::ShiftJis},
    {"shift_jis_address", "東京都千代田区丸の内1-1", Bytes::ShiftJis},
    {"shift_jis_mixed_with_ascii_lines", "お問い合わせはこちら\r\nTEL 03-1234-5678\r\nhttps://example.jp/", Bytes::ShiftJis},
};

std::string storedBytes(const SentenceCase& c) {
    return c.bytes == Bytes::Gbk ? platform::utf8ToCp936UntilUnmappable(c.sentence)
                                 : decodetest::shiftJisBytes(c.sentence);
}

testsupport::DecodeOutcome decodePicture(const QImage& picture) {
    TempDir dir;
    const std::string path = dir.path() + "symbol.png";
    // ASSERT_TRUE would not compile here, as it returns without a value; a failed save is recorded
    // and the decode still runs.
    EXPECT_TRUE(savePicture(picture, path));
    return testsupport::decodeFile(path);
}

class RawByteSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(RawByteSentence, ComesBackInItsOwnCharacterSet) {
    const std::string bytes = storedBytes(GetParam());
    // Empty bytes mean that the sentence could not be converted: shiftJisBytes returns none when
    // they do not decode back to the same text.
    ASSERT_FALSE(bytes.empty());
    ASSERT_NE(bytes, GetParam().sentence) << "the stored bytes must not be UTF-8";

    const testsupport::DecodeOutcome outcome = decodePicture(renderSymbol({bytes, SymbolEncoding::Bytes, 1, 0, -1, 4, 4}));

    // The next check reads symbols[0], so a wrong count has to end the test first.
    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.symbols[0].text, GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(Sentences, RawByteSentence, ::testing::ValuesIn(sentences),
                         [](const ::testing::TestParamInfo<SentenceCase>& row) { return std::string(row.param.name); });

struct KanjiCase {
    const char* name;
    // Empty leaves the Kanji segment on its own; digits become a numeric segment, and a lower-case
    // letter forces a byte segment.
    const char* leadIn; // ASCII
    const char* kanji;
};

// Kanji mode holds Shift_JIS by definition, whatever the bytes would look like as GBK.
const KanjiCase kanjiCases[] = {
    {"two_kanji_that_look_like_gbk", "", "点茗"},
    {"kanji_and_katakana", "", "漢字モード"},
    {"after_a_numeric_segment", "0123456789", "点茗"},
    {"after_a_byte_segment", "No. 42 -> ", "点茗"},
};

class KanjiMode : public ::testing::TestWithParam<KanjiCase> {};

TEST_P(KanjiMode, GivesTheDecodersText) {
    const QImage symbol = decodetest::kanjiModeSymbol(GetParam().leadIn, GetParam().kanji);
    ASSERT_FALSE(symbol.isNull());

    const testsupport::DecodeOutcome outcome = decodePicture(symbol);

    ASSERT_EQ(outcome.count, 1);
    // The lead in and the Kanji text are expected as one string, though the symbol holds them in
    // separate segments.
    EXPECT_EQ(outcome.symbols[0].text, std::string(GetParam().leadIn) + GetParam().kanji);
}

INSTANTIATE_TEST_SUITE_P(Segments, KanjiMode, ::testing::ValuesIn(kanjiCases),
                         [](const ::testing::TestParamInfo<KanjiCase>& row) { return std::string(row.param.name); });

} // namespace
