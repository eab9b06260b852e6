// The module count box, its clamp, the size of 图片框1 and the grid over it.
#include "pixel/module_pitch.h"
#include "pixel/pixel_keys.h"
#include "pixel_fixture.h"

#include <string>
#include <vector>

namespace {

using pixel::GridLine;

constexpr std::uint32_t magenta = 0xFF00FF;
constexpr std::uint32_t templateColour = 0x0000FF;

// Gives the numbers of the magenta lines counted from 1, so index 6 comes out as 7. The expected
// lists in the tables use the same numbering.
std::vector<int> markedLines(const std::vector<GridLine>& lines) {
    std::vector<int> marked;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].colour == magenta)
            marked.push_back(static_cast<int>(i) + 1);
    return marked;
}

struct GridCase {
    const char* name;
    bool large;
    const char* typed;
    const char* shown; // the box's text after the apply
    int side;          // 图片框1 is side x side
    std::vector<int> marked;
};

class ModuleGridTable : public PixelEditionTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(ModuleGridTable, ClampSizesTheBoxAndRebuildsTheGrid) {
    const GridCase& row = GetParam();
    row.large ? openLargeWindow() : openWindow();
    // The text is put in as if typed; the focus loss then clamps it, sizes the box and rebuilds
    // the grid.
    m_view.moduleCount = row.typed;
    m_edition.OnModuleCountFocusLost();

    EXPECT_EQ(m_view.moduleCount, row.shown);
    EXPECT_EQ(m_view.pictureBox.width, row.side);
    EXPECT_EQ(m_view.pictureBox.height, row.side);
    const std::vector<GridLine> columns = m_view.visibleColumns();
    const std::vector<GridLine> rows = m_view.visibleRows();
    // Lines stand 10 pixels apart with one at each end, so 25 modules make a 250 pixel box and 250
    // / 10 + 1 = 26 lines.
    const int lines = row.side / 10 + 1;
    ASSERT_EQ(static_cast<int>(columns.size()), lines);
    ASSERT_EQ(static_cast<int>(rows.size()), lines);
    for (int i = 1; i <= lines; ++i) {
        const std::uint32_t colour = columns[i - 1].colour;
        // The first line lies on the box's edge at 20, 65 and the last on its far edge: for 25
        // modules column 26 is at 20 + 250 = 270. The colour is copied from the column itself, so
        // this compares place, size and visibility; the checks below judge the colour.
        EXPECT_EQ(columns[i - 1], (GridLine{20 + 10 * (i - 1), 65, 1, row.side, colour, true}))
            << "column " << i;
        // The row is compared with the column's colour, so line i must have the same colour in
        // both directions.
        EXPECT_EQ(rows[i - 1], (GridLine{20, 65 + 10 * (i - 1), row.side, 1, colour, true})) << "row " << i;
        EXPECT_TRUE(colour == magenta || colour == templateColour);
    }
    EXPECT_EQ(markedLines(columns), row.marked);
    EXPECT_EQ(markedLines(rows), row.marked);
    // Slots above N + 1 are empty, and a second apply leaves no line of the first behind.
    for (int slot = lines; slot < pixel::gridSlotCount; ++slot) {
        EXPECT_FALSE(m_globals.gridColumns[slot]);
        EXPECT_FALSE(m_globals.gridRows[slot]);
    }
    EXPECT_FALSE(m_view.canvas1.isVisible());
}

// Line k lies k - 1 modules in, so 7 and 8 enclose the last module of the near finder, which is 7
// modules wide, and n - 6 and n - 5 enclose the first module of the far one. For n = 25 that gives
// 7, 8, 19, 20.
std::vector<int> standardMarks(int n) {
    return {7, 8, n - 6, n - 5};
}

// At small counts the two pairs overlap, so their lists are written out: 12 gives 6, 7 beside 7,
// 8; 13 gives 7, 8 twice; 14 gives 8, 9 beside 7, 8. The upper bound depends on the window, 65 in
// the normal one and 89 in the large one, while 12 is the lower bound in both.
INSTANTIATE_TEST_SUITE_P(
    Counts, ModuleGridTable,
    ::testing::Values(GridCase{"Normal25", false, "25", "25", 250, standardMarks(25)},
                      GridCase{"Large25", true, "25", "25", 250, standardMarks(25)},
                      GridCase{"Normal100ClampsTo65", false, "100", "65", 650, standardMarks(65)},
                      GridCase{"Large100ClampsTo89", true, "100", "89", 890, standardMarks(89)},
                      GridCase{"Normal5RaisedTo12", false, "5", "12", 120, {6, 7, 8}},
                      GridCase{"Large5RaisedTo12", true, "5", "12", 120, {6, 7, 8}},
                      GridCase{"Normal13TwoMarks", false, "13", "13", 130, {7, 8}},
                      GridCase{"Large13TwoMarks", true, "13", "13", 130, {7, 8}},
                      GridCase{"Normal14", false, "14", "14", 140, {7, 8, 9}},
                      GridCase{"Large14", true, "14", "14", 140, {7, 8, 9}},
                      GridCase{"Normal89ClampsTo65", false, "89", "65", 650, standardMarks(65)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PixelEditionTest, WindowCreationAppliesTwentyFive) {
    openWindow();
    EXPECT_EQ(m_view.pictureBox.width, 250);
    EXPECT_EQ(m_view.visibleColumns().size(), 26u);
    EXPECT_EQ(markedLines(m_view.visibleRows()), (std::vector<int>{7, 8, 19, 20}));
}

// Bad texts go through the text-to-number reading and then the clamp.
struct TextCase {
    const char* name;
    // A std::string, not a pointer to a literal, so that a row can build its 5000 characters at
    // run time.
    std::string typed;
    std::string shown;
    int side;
};

class ModuleCountText : public PixelEditionTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ModuleCountText, ReadsAsANumberThenClamps) {
    openWindow();
    m_view.moduleCount = GetParam().typed;
    m_edition.OnModuleCountKey(pixel::enterKey, 0);
    EXPECT_EQ(m_view.moduleCount, GetParam().shown);
    EXPECT_EQ(m_view.pictureBox.width, GetParam().side);
    EXPECT_EQ(static_cast<int>(m_view.visibleColumns().size()), GetParam().side / 10 + 1);
}

// A number within the bounds leaves the text alone, so "  30 " keeps its blanks, while 1e3 reads
// as 1000 and is rewritten to 65. Five thousand nines end at the lower bound, not the upper one:
// an overlong number must not count as a large one.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ModuleCountText,
    ::testing::Values(TextCase{"Empty", "", "12", 120}, TextCase{"Letters", "abc", "12", 120},
                      TextCase{"Negative", "-3", "12", 120}, TextCase{"Exponent", "1e3", "65", 650},
                      // A fraction stays as typed; the box is truncated to 257 and 26 lines fit it.
                      TextCase{"Fraction", "25.7", "25.7", 257}, TextCase{"Blanks", "  30 ", "  30 ", 300},
                      TextCase{"FiveThousandDigits", std::string(5000, '9'), "12", 120},
                      TextCase{"FiveThousandLetters", std::string(5000, 'x'), "12", 120}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PixelEditionTest, FractionalCountMarksOnlyTheLinesThatMatch) {
    openWindow();
    m_view.moduleCount = "25.7";
    m_edition.ApplyModuleCount();
    // With n = 25.7 the far pair would be 19.7 and 20.7, which equal no whole line number, so 7
    // and 8 are left.
    EXPECT_EQ(markedLines(m_view.visibleColumns()), (std::vector<int>{7, 8}));
}

struct KeyCase {
    const char* name;
    const char* before;
    int key;
    int modifiers;
    const char* after;
    bool applied;
};

class ModuleCountKey : public PixelEditionTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ModuleCountKey, StepsAndApplies) {
    const KeyCase& row = GetParam();
    openWindow();
    m_view.moduleCount = row.before;
    // A size that no apply leaves behind, since the lowest count already gives 120; a width still
    // 1 afterwards means the key applied nothing.
    m_view.pictureBox = {1, 1};
    m_view.canvas1.setVisible(true);
    m_edition.OnModuleCountKey(row.key, row.modifiers);
    EXPECT_EQ(m_view.moduleCount, row.after);
    EXPECT_FALSE(m_view.canvas1.isVisible()) << "every key hides 画板1";
    EXPECT_EQ(m_view.pictureBox.width != 1, row.applied);
}

constexpr int ctrl = pixel::ctrlAlone;
// Ctrl with Shift held too. The step of five asks for Ctrl alone, so this value must step by one.
constexpr int ctrlShift = 3;
constexpr int keypadMinus = 109;

// Ctrl steps by 5 and a bare key by 1, and the clamp follows: 14 - 5 = 9 becomes 12, and 65 + 1 =
// 66 becomes 65.
INSTANTIATE_TEST_SUITE_P(
    Keys, ModuleCountKey,
    ::testing::Values(KeyCase{"CtrlKeypadPlus", "25", pixel::keypadPlusKey, ctrl, "30", true},
                      KeyCase{"KeypadPlus", "25", pixel::keypadPlusKey, 0, "26", true},
                      KeyCase{"CtrlShiftKeypadPlusStepsByOne", "25", pixel::keypadPlusKey, ctrlShift, "26",
                              true},
                      KeyCase{"CtrlMinusBelowTheBoundIsRaised", "14", pixel::mainMinusKey, ctrl, "12", true},
                      KeyCase{"Minus", "14", pixel::mainMinusKey, 0, "13", true},
                      KeyCase{"PlusAtTheBoundIsClamped", "65", pixel::keypadPlusKey, 0, "65", true},
                      KeyCase{"Enter", "30", pixel::enterKey, 0, "30", true},
                      KeyCase{"KeypadMinusDoesNothing", "25", keypadMinus, 0, "25", false},
                      KeyCase{"LetterDoesNothing", "25", 'A', ctrl, "25", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PixelEditionTest, CtrlMinusWritesNineBeforeTheClamp) {
    openWindow();
    m_view.moduleCount = "14";
    // Forgets the texts written so far, so that the list holds just the two writes of this key:
    // the stepped 14 - 5 = 9, then the clamped 12.
    m_view.moduleCountTexts.clear();
    m_edition.OnModuleCountKey(pixel::mainMinusKey, pixel::ctrlAlone);
    EXPECT_EQ(m_view.moduleCountTexts, (std::vector<std::string>{"9", "12"}));
}

TEST_F(PixelEditionTest, SpinArrowsStepAndTheClampBoundsThem) {
    openWindow();
    m_edition.OnModuleCountSpin(+1);
    EXPECT_EQ(m_view.moduleCount, "26");
    EXPECT_EQ(m_view.pictureBox.width, 260);
    m_edition.OnModuleCountSpin(-1);
    m_edition.OnModuleCountSpin(-1);
    EXPECT_EQ(m_view.moduleCount, "24");
    m_view.moduleCount = "12";
    m_edition.OnModuleCountSpin(-1);
    EXPECT_EQ(m_view.moduleCount, "12");
    m_view.moduleCount = "65";
    m_edition.OnModuleCountSpin(+1);
    EXPECT_EQ(m_view.moduleCount, "65");
}

TEST_F(PixelEditionTest, SpinArrowsReach89InTheLargeWindow) {
    openLargeWindow();
    m_view.moduleCount = "88";
    m_edition.OnModuleCountSpin(+1);
    // The second step asks for 90 and is held at 89, which gives 890 / 10 + 1 = 90 lines.
    m_edition.OnModuleCountSpin(+1);
    EXPECT_EQ(m_view.moduleCount, "89");
    EXPECT_EQ(m_view.pictureBox.width, 890);
    EXPECT_EQ(m_view.visibleRows().size(), 90u);
}

struct DarkCase {
    const char* name;
    std::uint32_t colour;
    bool dark;
};

class DarkTest : public ::testing::TestWithParam<DarkCase> {};

TEST_P(DarkTest, EachOfRedGreenBlueBelowTheThreshold) {
    EXPECT_EQ(pixel::isDark(GetParam().colour, 50), GetParam().dark);
}

// 0x31 is 49 and 0x32 is 50, so the rows sit on both sides of the threshold, and 50 itself is no
// longer dark. Red is the low byte. A set top byte must not change the answer.
INSTANTIATE_TEST_SUITE_P(
    Colours, DarkTest,
    ::testing::Values(DarkCase{"Grey49", 0x313131, true}, DarkCase{"Red50", 0x000032, false},
                      DarkCase{"Blue49", 0x310000, true}, DarkCase{"Green50", 0x003200, false},
                      DarkCase{"Blue50", 0x320000, false}, DarkCase{"HighByteIgnored", 0xFF313131, true},
                      DarkCase{"White", 0xFFFFFF, false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
