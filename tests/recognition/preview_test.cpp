/*
 * Tests how the road object rebuilds the preview picture from the data, level, version and mask in
 * a fake view. A test sets the view's fields, calls the road, then decodes the picture bytes it
 * left there and looks at the recorded messages. previewSettings goes up by one per regeneration,
 * so tests that count set it to 0 first. Empty text is treated in two ways: a direct request or
 * Ctrl+Enter clears the picture and reports, while the editing events leave everything alone.
 */
#include "main_road_fixture.h"
#include "recognition/message_texts.h"

#include <functional>

namespace {

using recognition::MainRoad;

const RecordedMessage emptyTextMessage{"数据文本不能为空", 0, "提示"};
// Three bytes that are no picture: after a call they show whether the preview was left alone,
// cleared or replaced.
const platform::ByteBuffer earlierPreview{1, 2, 3};

struct EditingEvent {
    const char* name;
    std::function<void(MainRoad&)> raise;
};

// The same events serve two tests: with empty text they must do nothing, with data each must
// regenerate exactly once. A step direction of 1 is up, 0 is down.
const EditingEvent silentWhenEmpty[] = {
    {"focus lost", [](MainRoad& road) { road.OnDataFocusLost(); }},
    {"mask chosen", [](MainRoad& road) { road.OnMaskChanged(); }},
    {"version chosen", [](MainRoad& road) { road.OnVersionChanged(); }},
    {"level chosen", [](MainRoad& road) { road.OnLevelChanged(); }},
    {"mask step up", [](MainRoad& road) { road.OnMaskStep(1); }},
    {"mask step down", [](MainRoad& road) { road.OnMaskStep(0); }},
    {"regenerate if data present", [](MainRoad& road) { road.RegenerateIfDataPresent(); }},
};

TEST_F(MainRoadTest, PreviewShowsTheSymbolOfTheControls) {
    struct Row {
        const char* name;
        std::string data;
        int level, version, mask;
    };
    const Row rows[] = {
        {"ascii, engine's version and mask", "HELLO preview", 0, 0, 0},
        {"chinese text, version 5 level Q", "\xD6\xD0\xCE\xC4", 2, 5, 3},
        {"blanks are data", "   ", 3, 2, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_view.data = row.data;
        m_view.level = row.level;
        m_view.version = row.version;
        m_view.mask = row.mask;
        m_road.RegeneratePreview();
        const std::optional<DecodedPicture> shown = decode(m_view.previewPicture);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->dataText, row.data);
        EXPECT_EQ(shown->level, row.level);
        // Version 0 leaves the choice to the engine, so there is no fixed number to compare with.
        if (row.version != 0) {
            EXPECT_EQ(shown->version, row.version);
        }
        EXPECT_TRUE(m_view.messages.empty());
        EXPECT_EQ(m_data.entries(), std::vector<std::string>{"tavok.dll"});
    }
}

TEST_F(MainRoadTest, MaskChoiceChangesThePreviewPattern) {
    m_view.data = "mask pattern";
    // The version is fixed and the text stays the same, so only the mask can make the two pictures
    // differ.
    m_view.version = 2;
    m_view.mask = 1;
    m_road.RegeneratePreview();
    const platform::ByteBuffer maskOne = m_view.previewPicture;
    m_view.mask = 2;
    m_road.OnMaskChanged();
    ASSERT_TRUE(decode(m_view.previewPicture));
    EXPECT_NE(m_view.previewPicture, maskOne);
}

TEST_F(MainRoadTest, EmptyTextClearsThePreviewOnlyWhenAskedDirectly) {
    m_view.previewPicture = earlierPreview;
    m_road.RegeneratePreview();
    EXPECT_TRUE(m_view.previewPicture.empty());
    EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{emptyTextMessage});

    for (const EditingEvent& event : silentWhenEmpty) {
        SCOPED_TRACE(event.name);
        m_view.messages.clear();
        m_view.previewPicture = earlierPreview;
        // Both marks are needed: the bytes show that the picture is unchanged, the counter that it
        // was not set again to the same value.
        m_view.previewSettings = 0;
        event.raise(m_road);
        EXPECT_EQ(m_view.previewPicture, earlierPreview);
        EXPECT_EQ(m_view.previewSettings, 0);
        EXPECT_TRUE(m_view.messages.empty());
    }
}

TEST_F(MainRoadTest, EditingEventsRegenerateOnceWithData) {
    m_view.data = "edited";
    // Mask 4 leaves room for a step either way: the table's step up makes it 5 and the step down
    // brings it back to 4.
    m_view.mask = 4;
    for (const EditingEvent& event : silentWhenEmpty) {
        SCOPED_TRACE(event.name);
        m_view.previewPicture = earlierPreview;
        m_view.previewSettings = 0;
        event.raise(m_road);
        EXPECT_EQ(m_view.previewSettings, 1);
        const std::optional<DecodedPicture> shown = decode(m_view.previewPicture);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->dataText, "edited");
    }
    EXPECT_TRUE(m_view.messages.empty());
}

TEST_F(MainRoadTest, OnlyCtrlEnterRegeneratesAndIsConsumed) {
    using recognition::altModifier;
    using recognition::ctrlModifier;
    using recognition::shiftModifier;
    struct Row {
        const char* name;
        int key, modifiers;
        bool regenerates;
    };
    // The modifiers must equal Ctrl exactly; testing only the Ctrl bit would let Ctrl+Shift+Enter
    // and Ctrl+Alt+Enter through. The return value tells the caller whether the key was consumed.
    const Row rows[] = {
        {"ctrl+enter", 13, ctrlModifier, true},
        {"enter", 13, 0, false},
        {"shift+enter", 13, shiftModifier, false},
        {"alt+enter", 13, altModifier, false},
        {"ctrl+shift+enter", 13, ctrlModifier | shiftModifier, false},
        {"ctrl+alt+enter", 13, ctrlModifier | altModifier, false},
        {"ctrl+line feed", 10, ctrlModifier, false},
        {"ctrl+A", 65, ctrlModifier, false},
    };
    m_view.data = "keys";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_view.previewSettings = 0;
        EXPECT_EQ(m_road.OnDataKeyDown(row.key, row.modifiers), row.regenerates);
        EXPECT_EQ(m_view.previewSettings, row.regenerates ? 1 : 0);
    }
    EXPECT_TRUE(m_view.messages.empty());
}

TEST_F(MainRoadTest, CtrlEnterWithEmptyTextReportsIt) {
    m_view.previewPicture = earlierPreview;
    EXPECT_TRUE(m_road.OnDataKeyDown(recognition::enterKeyCode, recognition::ctrlModifier));
    EXPECT_TRUE(m_view.previewPicture.empty());
    EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{emptyTextMessage});
}

// The list reports -1 while no mask is selected.
TEST_F(MainRoadTest, MaskStepStaysWithinZeroToEightAndRegenerates) {
    struct Row {
        const char* name;
        int start, direction, expected;
    };
    // Only direction 1 goes up; other values go down, so 3 with direction 2 gives 2. From -1 both
    // ways end at 0: up is -1 + 1, down is held at the lower limit.
    const Row rows[] = {
        {"up at 8 stays", 8, 1, 8},
        {"down at 0 stays", 0, 0, 0},
        {"other value at 0 stays", 0, -1, 0},
        {"up from 7", 7, 1, 8},
        {"up from 0", 0, 1, 1},
        {"down from 8", 8, 0, 7},
        {"value 2 is down", 3, 2, 2},
        {"value -1 is down", 1, -1, 0},
        {"up from no selection", -1, 1, 0},
        {"down from no selection", -1, 0, 0},
    };
    m_view.data = "steps";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_view.mask = row.start;
        m_view.previewSettings = 0;
        m_road.OnMaskStep(row.direction);
        EXPECT_EQ(m_view.mask, row.expected);
        // A step stopped at a limit still regenerates: 8 with direction 1 stays 8, and the counter
        // is 1 all the same.
        EXPECT_EQ(m_view.previewSettings, 1);
        EXPECT_TRUE(decode(m_view.previewPicture));
    }
}

TEST_F(MainRoadTest, TextTooLongForTheLevelGivesAnEmptyPreviewSilently) {
    // Level index 3 is H, where the largest symbol holds 1273 bytes, so 3000 cannot fit. The
    // preview is still set once, to an empty picture, and unlike empty text this gives no message.
    m_view.data = std::string(3000, 'x');
    m_view.level = 3;
    m_view.previewPicture = earlierPreview;
    m_road.RegeneratePreview();
    EXPECT_TRUE(m_view.previewPicture.empty());
    EXPECT_EQ(m_view.previewSettings, 1);
    EXPECT_TRUE(m_view.messages.empty());
}

} // namespace
