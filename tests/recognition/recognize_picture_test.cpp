/*
 * Tests what recognising a picture does to the window: the decoded text, level and version go into
 * the controls, the cropped source and a new preview are shown, and a balloon appears. One group
 * feeds scripts to a fake decode library, to reach each status and odd texts; the other imports
 * rendered pictures through the real path. A failed decode must leave the controls and pictures as
 * they were and add only a message. The balloon uses an anchor stored by UpdateBalloonAnchor, so
 * that call has to come before the recognition it should affect.
 */
#include "main_road_fixture.h"
#include "platform/cp936_text.h"
#include "platform/file_io.h"
#include "recognition/decoder_package.h"
#include "recognition/recognition_messages.h"
#include "symbol_fixtures.h"

#include <QByteArray>

namespace {

const std::string hintText = "如果生成的二维码对不上，请自行调节这里，共有8种掩模让你选择。";
// The two byte strings differ, so a source picture stored as the preview, or the other way round,
// would be noticed.
const platform::ByteBuffer earlierSource{7, 7};
const platform::ByteBuffer earlierPreview{8, 8};

// Recognition driven by the scripted decode library: the working file holds the script.
class ScriptedRecognitionTest : public MainRoadTest {
protected:
    // The starting level 1, version 4 and mask 2 all differ from what symbolLine yields (level 2,
    // version 3, mask 0), so an unwanted write to a control shows up.
    ScriptedRecognitionTest() {
        tavok::setDecodeLibraryDirectory(FAKE_DECODE_LIBRARY_DIR);
        m_view.data = "earlier";
        m_view.level = 1;
        m_view.version = 4;
        m_view.mask = 2;
        m_view.sourcePicture = earlierSource;
        m_view.previewPicture = earlierPreview;
    }

    // Runs RecognizePicture on a working file in the data directory that holds script.
    void recognize(const std::string& script) {
        const std::string working = m_data.path() + "0123456789abcdef0123456789abcdef42.jpg";
        // A failed ASSERT here leaves only this helper; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(platform::writeFile(working, platform::toByteBuffer(script)));
        m_road.RecognizePicture(working);
    }

    void expectEarlierControls() {
        EXPECT_EQ(m_view.level, 1);
        EXPECT_EQ(m_view.version, 4);
        EXPECT_EQ(m_view.mask, 2);
        EXPECT_EQ(m_view.sourcePicture, earlierSource);
        EXPECT_EQ(m_view.previewPicture, earlierPreview);
        EXPECT_TRUE(m_view.balloons.empty());
    }
};

// Builds a script line: version 3, level index 2, four corner points of a 10 x 10 square, then the
// text as hex. Hex keeps blanks and Chinese bytes in one field; "a" becomes 61.
std::string symbolLine(const std::string& utf8Data) {
    return "symbol 3 2 0 0 10 0 10 10 0 10 " + QByteArray::fromStdString(utf8Data).toHex().toStdString() + "\n";
}

TEST_F(ScriptedRecognitionTest, FailedDecodeShowsItsStatusAndKeepsTheWindow) {
    struct Row {
        const char* name;
        int libraryCount;
        RecordedMessage message;
    };
    // A count of 0 means no symbol and negative counts are errors. -1 to -5 have their own
    // messages, and -9 stands for the remaining codes, which share the last one.
    const Row rows[] = {
        {"1 no symbol", 0, {"没有找到二维码", 0x40, "提示"}},
        {"2 file not found", -1, {"文件未找到", 0, "提示"}},
        {"3 read error", -2, {"读取文件时发生错误", 0, "提示"}},
        {"4 picture error", -3, {"图像错误", 0, "提示"}},
        {"5 file in use", -4, {"文件被占用 无法打开", 0, "提示"}},
        {"6 out of memory", -5, {"内存不足", 0, "提示"}},
        {"7 other", -9, {"未知错误", 0, "提示"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_view.messages.clear();
        recognize("count " + std::to_string(row.libraryCount) + "\n");
        EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{row.message});
        EXPECT_EQ(m_view.data, "earlier");
        expectEarlierControls();
        // Only the library is left in the data directory, so RecognizePicture has deleted the
        // working file even though decoding failed.
        EXPECT_EQ(m_data.entries(), std::vector<std::string>{"tavok.dll"});
    }
}

TEST_F(ScriptedRecognitionTest, MissingWorkingFileIsReportedAsNotFound) {
    m_road.RecognizePicture(m_data.path() + "absent.jpg");
    EXPECT_EQ(m_view.messages, (std::vector<RecordedMessage>{{"文件未找到", 0, "提示"}}));
}

TEST_F(ScriptedRecognitionTest, TheFailedSentenceFillsOnlyTheDataBox) {
    // A symbol whose text is exactly this sentence is handled as a failure notice: the text is
    // shown, but no control, picture or balloon follows.
    const std::string sentence = recognition::recognitionFailedText;
    recognize("count 1\n" + symbolLine(sentence));
    // The script carries UTF-8, while the data box receives code page 936.
    EXPECT_EQ(m_view.data, platform::utf8ToCp936UntilUnmappable(sentence));
    expectEarlierControls();
    EXPECT_EQ(m_view.previewSettings, 0);
    EXPECT_TRUE(m_view.messages.empty());
}

TEST_F(ScriptedRecognitionTest, TheSentenceWithOneByteMoreIsAnOrdinaryText) {
    // The whole text has to match, not just its start; one extra full stop makes it a normal
    // result with controls, preview and balloon.
    recognize("count 1\n" + symbolLine(std::string(recognition::recognitionFailedText) + "."));
    EXPECT_EQ(m_view.level, 2);
    EXPECT_EQ(m_view.version, 3);
    EXPECT_EQ(m_view.mask, 0);
    EXPECT_EQ(m_view.previewSettings, 1);
    EXPECT_EQ(m_view.balloons.size(), 1u);
}

TEST_F(ScriptedRecognitionTest, AnEmptyDataTextIsWrittenAndThePreviewReportsIt) {
    // The line ends after the corners, so the text is empty. Level and version are still written,
    // the preview step then clears the picture and reports, and the balloon is shown regardless.
    recognize("count 1\nsymbol 3 2 0 0 10 0 10 10 0 10\n");
    EXPECT_EQ(m_view.data, "");
    EXPECT_EQ(m_view.level, 2);
    EXPECT_EQ(m_view.version, 3);
    EXPECT_TRUE(m_view.previewPicture.empty());
    EXPECT_EQ(m_view.messages, (std::vector<RecordedMessage>{{"数据文本不能为空", 0, "提示"}}));
    EXPECT_EQ(m_view.balloons, (std::vector<RecordedBalloon>{{0, 0, hintText}}));
}

TEST_F(MainRoadTest, RecognisedSymbolFillsTheControlsAndBothPictures) {
    // Starting values that differ from the symbol's. The mask goes from 5 to 0, the engine's own
    // choice, since the decoder's result has no mask to copy.
    m_view.level = 0;
    m_view.version = 30;
    m_view.mask = 5;
    importSymbol("version seven, level Q", 2, 7);
    EXPECT_EQ(m_view.data, "version seven, level Q");
    EXPECT_EQ(m_view.level, 2);
    EXPECT_EQ(m_view.version, 7);
    EXPECT_EQ(m_view.mask, 0);
    EXPECT_EQ(m_view.previewSettings, 1);
    const std::optional<DecodedPicture> source = decode(m_view.sourcePicture);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->dataText, m_view.data);
    const std::optional<DecodedPicture> preview = decode(m_view.previewPicture);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->dataText, m_view.data);
    EXPECT_EQ(preview->version, 7);
    EXPECT_EQ(m_view.balloons, (std::vector<RecordedBalloon>{{0, 0, hintText}}));
}

TEST_F(MainRoadTest, OnlyTheFirstOfTwoSymbolsIsTaken) {
    testsupport::SymbolRecipe left{"left symbol"}, right{"right symbol"};
    left.version = 2;
    right.version = 4;
    m_road.ImportPicture(writePicture("two.png", testsupport::sideBySide(testsupport::renderSymbol(left),
                                                                        testsupport::renderSymbol(right), 40)));
    ASSERT_TRUE(m_view.messages.empty());
    // Which symbol comes first is up to the decoder. The versions 2 and 4 tell whether text,
    // version and source picture all belong to the same one.
    ASSERT_TRUE(m_view.data == "left symbol" || m_view.data == "right symbol") << m_view.data;
    EXPECT_EQ(m_view.version, m_view.data == "left symbol" ? 2 : 4);
    const std::optional<DecodedPicture> source = decode(m_view.sourcePicture);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->dataText, m_view.data);
    EXPECT_EQ(m_view.previewSettings, 1);
}

TEST_F(MainRoadTest, FailedDecodeAfterASuccessKeepsWhatIsShown) {
    importSymbol("first picture", 3, 3);
    // A copy of the whole view, taken before the second import, to compare with afterwards.
    const FakeMainWindowView shown = m_view;
    QImage blank(300, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    m_road.ImportPicture(writePicture("blank.jpg", blank));
    EXPECT_EQ(m_view.messages, (std::vector<RecordedMessage>{{"没有找到二维码", 0x40, "提示"}}));
    EXPECT_EQ(m_view.data, shown.data);
    EXPECT_EQ(m_view.level, shown.level);
    EXPECT_EQ(m_view.version, shown.version);
    EXPECT_EQ(m_view.mask, shown.mask);
    EXPECT_EQ(m_view.sourcePicture, shown.sourcePicture);
    EXPECT_EQ(m_view.previewPicture, shown.previewPicture);
    // The one balloon is from the first import; the failure adds none.
    EXPECT_EQ(m_view.balloons.size(), 1u);
}

TEST_F(MainRoadTest, BalloonAnchorIsTheStepperCentreTruncatedTowardZero) {
    using recognition::PixelRect;
    struct Row {
        const char* name;
        PixelRect frame, client, stepper;
        int x, y;
    };
    // The numbers follow x = left + (frame width - client width) / 2 + stepper left + stepper
    // width / 2, and y = top + frame height - client height - 3 + stepper top + stepper height /
    // 2. The first row gives 100 + 3 + 288 + 22 = 413 and 50 + 48 - 3 + 3 + 11 = 109. Halves are
    // kept until the end: 10 + 3.5 + 288 + 22.5 = 324. Only the sum is cut, toward zero, so -86.5
    // becomes -86; rounding down would give -87.
    const Row rows[] = {
        {"form place", {100, 50, 530, 390}, {0, 0, 524, 342}, {288, 3, 44, 22}, 413, 109},
        {"at the origin", {0, 0, 530, 390}, {0, 0, 524, 342}, {288, 3, 44, 22}, 313, 59},
        {"halves add up", {10, 20, 531, 390}, {0, 0, 524, 342}, {288, 3, 45, 22}, 324, 79},
        {"positive half cut", {0, 0, 525, 345}, {0, 0, 524, 342}, {0, 0, 0, 0}, 0, 0},
        {"negative half cut toward zero", {-400, -200, 531, 390}, {0, 0, 524, 342}, {288, 3, 44, 23}, -86, -140},
        {"minus one half gives zero", {-1, -1, 525, 346}, {0, 0, 524, 342}, {0, -1, 0, 1}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_view.frame = row.frame;
        m_view.client = row.client;
        m_view.stepper = row.stepper;
        m_road.UpdateBalloonAnchor();
        EXPECT_EQ(m_road.balloonAnchorX(), row.x);
        EXPECT_EQ(m_road.balloonAnchorY(), row.y);
    }
}

TEST_F(MainRoadTest, BalloonFollowsTheWindowBetweenRecognitions) {
    importSymbol("balloon one");
    m_view.frame = {-50, 700, 530, 390};
    m_road.UpdateBalloonAnchor();
    importSymbol("balloon two");
    // The first balloon is at 0, 0 because no anchor had been computed yet. The second uses the
    // moved frame: -50 + 3 + 288 + 22 = 263 and 700 + 48 - 3 + 3 + 11 = 759.
    EXPECT_EQ(m_view.balloons, (std::vector<RecordedBalloon>{{0, 0, hintText}, {263, 759, hintText}}));
}

} // namespace
