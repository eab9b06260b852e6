// The automatic location of the module count: its run and stop rules over scripted finder
// checks, the check itself, and real symbols of versions 1 to 18.
#include "pixel/box_picture.h"
#include "pixel/canvas_image.h"
#include "pixel/finder_ring_check.h"
#include "pixel_fixture.h"

#include <QPainter>
#include <set>
#include <string>

namespace {

struct ScriptCase {
    const char* name;
    bool large;
    // Candidate module counts whose capture comes out all black; the others come out white, so a
    // case scripts the finder check without drawing a symbol.
    std::set<int> passing;
    int lastCandidate; // the candidate at which the search stops
    std::string result;
};

class LocateScript : public PixelEditionTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(LocateScript, RunAndStopRules) {
    const ScriptCase& row = GetParam();
    row.large ? openLargeWindow() : openWindow();
    m_view.passingCandidate = [&](int candidate) { return row.passing.count(candidate) > 0; };
    m_view.moduleCountTexts.clear();
    m_pauses.clear();
    m_edition.AutoLocateModuleCount();

    // The search starts at 13, so stopping at 28 means 28 - 12 = 16 candidates tried, each with
    // one capture and one pause of 50.
    const int tried = row.lastCandidate - 12;
    EXPECT_EQ(static_cast<int>(m_view.captureRectangles.size()), tried);
    EXPECT_EQ(m_pauses, std::vector<int>(tried, 50));
    // One text is set for each candidate and one more for the result, so index tried - 1 holds the
    // last candidate. A mismatch must end the test here, or that index could lie outside the list.
    ASSERT_EQ(static_cast<int>(m_view.moduleCountTexts.size()), tried + 1);
    EXPECT_EQ(m_view.moduleCountTexts[tried - 1], std::to_string(row.lastCandidate));
    EXPECT_EQ(m_view.moduleCount, row.result);
    const int side = 10 * std::stoi(row.result);
    EXPECT_EQ(m_view.pictureBox.width, side);
    EXPECT_EQ(static_cast<int>(m_view.visibleColumns().size()), side / 10 + 1);
    EXPECT_FALSE(m_view.canvas1.isVisible());
    EXPECT_TRUE(m_view.moduleCountEnabled);
    EXPECT_TRUE(m_view.messages.empty());
}

// With run as the number of passes and M as the stopping candidate, the result is M - run / 2 - 2
// in integer division. Passes at 24, 25 and 26 stop the search at 28: 28 - 1 - 2 = 25. The
// candidate after the first failure is the last one, and a pass there still counts: with 28
// passing too, run is 4 and the result 24. When the candidates run out during the run or on its
// first failure, M is one past the last: passes at 63 and 64 give 66 - 1 - 2 = 63.
INSTANTIATE_TEST_SUITE_P(
    Candidates, LocateScript,
    ::testing::Values(ScriptCase{"ThreePassesStopAtTheSecondFailure", false, {24, 25, 26}, 28, "25"},
                      ScriptCase{"TwoPasses", false, {24, 25}, 27, "24"},
                      ScriptCase{"PassAfterTheFirstFailureCounts", false, {24, 25, 26, 28}, 28, "24"},
                      ScriptCase{"SmallestResult", false, {13, 15}, 15, "12"},
                      ScriptCase{"RunReachesTheLastCandidate", false, {60, 61, 62, 63, 64, 65}, 65, "61"},
                      ScriptCase{"FailureAtTheLastCandidate", false, {63, 64}, 65, "63"},
                      ScriptCase{"LargeRunReaches89", true, {87, 88, 89}, 89, "87"},
                      ScriptCase{"LargeRunInTheMiddle", true, {72, 73, 74}, 76, "73"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PixelEditionTest, PassingThroughoutEndsWithTheFinishRuleNotAFailure) {
    openWindow();
    m_view.passingCandidate = [](int) { return true; };
    m_edition.AutoLocateModuleCount();
    // M = 66, run 53: 66 - 26 - 2.
    EXPECT_EQ(m_view.moduleCount, "38");
    EXPECT_EQ(m_view.captureRectangles.size(), 53u);
}

TEST_F(PixelEditionTest, NoPassShowsTheFailureAndLeavesTheLastCandidateShown) {
    for (const bool large : {false, true}) {
        large ? openLargeWindow() : openWindow();
        m_view.messages.clear();
        m_view.passingCandidate = [](int) { return false; };
        m_edition.AutoLocateModuleCount();
        const std::string last = large ? "89" : "65";
        EXPECT_EQ(m_view.messages,
                  (std::vector<RecordedMessage>{{"自动寻位失败！图片可能不符合转换要求。", 0, "提示"}}));
        EXPECT_EQ(m_view.moduleCount, last);
        EXPECT_TRUE(m_view.moduleCountEnabled);
        // A failed search leaves the display at its last candidate: box and canvas stay 650 or 890
        // pixels wide, the grid stays empty, and the capture canvas stays visible where a
        // successful search hides it.
        EXPECT_EQ(m_view.pictureBox.width, 10 * std::stoi(last));
        EXPECT_EQ(m_view.pictureBox.height, 10 * std::stoi(last));
        EXPECT_TRUE(m_view.visibleColumns().empty());
        EXPECT_TRUE(m_view.visibleRows().empty());
        EXPECT_TRUE(m_view.canvas1.isVisible());
        EXPECT_EQ(m_view.canvas1.width(), 10 * std::stoi(last));
    }
}

TEST_F(PixelEditionTest, CaptureRectangleIsThePictureBoxOnTheScreen) {
    openLargeWindow();
    m_view.position = {300, 40};
    m_view.passingCandidate = [](int) { return false; };
    m_edition.AutoLocateModuleCount();
    // Candidates 13 to 89 make 77 captures. The box sits at (20, 65) inside the window, so a
    // window at (300, 40) gives the corner (320, 105), and the side grows from 13 * 10 = 130 to 89
    // * 10 = 890.
    ASSERT_EQ(m_view.captureRectangles.size(), 77u);
    EXPECT_EQ(m_view.captureRectangles.front(), (std::array<int, 4>{320, 105, 320 + 130, 105 + 130}));
    EXPECT_EQ(m_view.captureRectangles.back(), (std::array<int, 4>{320, 105, 320 + 890, 105 + 890}));
}

TEST_F(PixelEditionTest, SearchDisablesTheCountBoxAndClearsTheGridThroughout) {
    openWindow();
    std::vector<bool> enabledDuringPauses;
    std::vector<std::size_t> linesDuringPauses;
    m_duringPause = [&] {
        enabledDuringPauses.push_back(m_view.moduleCountEnabled);
        linesDuringPauses.push_back(m_view.visibleColumns().size());
    };
    m_view.passingCandidate = [](int candidate) { return candidate == 20 || candidate == 21; };
    m_edition.AutoLocateModuleCount();
    // Passes at 20 and 21 make 22 the first failure and 23 the stop, so candidates 13 to 23 give
    // 11 pauses.
    EXPECT_EQ(enabledDuringPauses, std::vector<bool>(11, false));
    EXPECT_EQ(linesDuringPauses, std::vector<std::size_t>(11, 0));
    EXPECT_TRUE(m_view.moduleCountEnabled);
}

TEST_F(PixelEditionTest, TimerTickStopsTheTimerThenLocates) {
    openWindow();
    // Writing the field directly imitates a running timer without recording an event, so the first
    // event has to be the stop made by OnLocateTimer. Passes at 30 to 32 stop the search at 34,
    // and 34 - 1 - 2 = 31.
    m_view.timerInterval = 200;
    m_view.passingCandidate = [](int candidate) { return candidate >= 30 && candidate <= 32; };
    m_edition.OnLocateTimer();
    EXPECT_EQ(m_view.events.front(), "timer 0");
    EXPECT_EQ(m_view.timerInterval, 0);
    EXPECT_EQ(m_view.moduleCount, "31");
}

// A canvas that counts its pixel reads.
class CountingCanvas : public pixel::CanvasImage {
  public:
    using CanvasImage::CanvasImage;
    std::uint32_t pixel(int x, int y) const override {
        ++reads;
        return CanvasImage::pixel(x, y);
    }
    // Mutable because pixel() is const. Nothing resets it, so a test that needs a fresh count
    // makes a new canvas.
    mutable int reads = 0;
};

// A symbol of n modules at 10 pixels a module, without margin, on a canvas of its size.
void drawModules(pixel::CanvasImage& canvas, int n, const std::function<bool(int, int)>& dark) {
    canvas.setSize(10 * n, 10 * n);
    canvas.clear();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (dark(c, r))
                for (int y = 0; y < 10; ++y)
                    for (int x = 0; x < 10; ++x)
                        canvas.setPixel(10 * c + x, 10 * r + y, 0);
}

// Only the outer rings of the three finder patterns, for n modules.
bool onFinderRing(int c, int r, int n) {
    // Takes coordinates relative to one finder's corner; the ring is the border of a 7 by 7
    // square. Mirroring with n - 1 - c or n - 1 - r reuses it for the other two corners: for n =
    // 25, column 24 becomes 0 and column 18 becomes 6.
    const auto ring = [](int cc, int rr) {
        return (cc == 0 || cc == 6 || rr == 0 || rr == 6) && cc <= 6 && rr <= 6;
    };
    return ring(c, r) || ring(n - 1 - c, r) || ring(c, n - 1 - r);
}

TEST(FinderRingCheck, PassesOnTheThreeRingsAndReadsEighty4Samples) {
    CountingCanvas canvas(1, 1, true);
    drawModules(canvas, 25, [](int c, int r) { return onFinderRing(c, r, 25); });
    EXPECT_TRUE(pixel::finderRingsDark(canvas, 25, 50));
    // The three rings have 72 modules and a light sample would fail the check, so at least 12 of
    // the 84 reads repeat a module. That fits 3 finders * 4 sides * 7 modules, with each corner
    // belonging to two sides.
    EXPECT_EQ(canvas.reads, 84);
}

TEST(FinderRingCheck, AnyLightRingModuleFailsTheCandidate) {
    // Every ring module of every finder, one at a time, is made light.
    const int n = 21;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            if (!onFinderRing(c, r, n))
                continue;
            pixel::CanvasImage canvas(1, 1, true);
            drawModules(canvas, n,
                        [&](int cc, int rr) { return onFinderRing(cc, rr, n) && !(cc == c && rr == r); });
            EXPECT_FALSE(pixel::finderRingsDark(canvas, n, 50)) << "light module (" << c << ", " << r << ")";
        }
}

TEST(FinderRingCheck, LightSampleInGroupOneEndsTheCheckAtOnce) {
    CountingCanvas canvas(1, 1, true);
    // Module (0, 0) light: the very first sample fails.
    drawModules(canvas, 25, [](int c, int r) { return onFinderRing(c, r, 25) && !(c == 0 && r == 0); });
    EXPECT_FALSE(pixel::finderRingsDark(canvas, 25, 50));
    EXPECT_EQ(canvas.reads, 1);
    // The bottom-left finder's right column, row N - 1: sample 12 of group 1.
    CountingCanvas second(1, 1, true);
    drawModules(second, 25, [](int c, int r) { return onFinderRing(c, r, 25) && !(c == 6 && r == 24); });
    EXPECT_FALSE(pixel::finderRingsDark(second, 25, 50));
    // Twelve reads mean that the eleven samples before this one were dark and that none followed
    // it, so the count pins the sampling order as well as the early exit.
    EXPECT_EQ(second.reads, 12);
}

TEST(FinderRingCheck, SamplesAtTheThresholdAreLight) {
    pixel::CanvasImage canvas(250, 250, true);
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 250; ++x)
            canvas.setPixel(x, y, 0x313131);
    EXPECT_TRUE(pixel::finderRingsDark(canvas, 25, 50));
    // 0x31 is 49, one below the threshold of 50, so the uniform picture is dark. Here the lowest
    // byte alone reaches 0x32, which is 50, and that makes the sample light although the other
    // bytes are 0 and 49. Pixel (5, 5) lies in the middle of module (0, 0).
    canvas.setPixel(5, 5, 0x310032);
    EXPECT_FALSE(pixel::finderRingsDark(canvas, 25, 50));
}

// Real symbols: rendered at 12 pixels a module, blurred over a sixth of a module, taken in
// through the dialog with trimming on.
struct VersionCase {
    int version;
    bool large;
    int expected;
};

class LocateRealSymbol : public PixelEditionTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(LocateRealSymbol, FindsTheModuleCount) {
    const VersionCase& row = GetParam();
    row.large ? openLargeWindow() : openWindow();
    testsupport::SymbolRecipe recipe{"PIXEL EDITION " + std::to_string(row.version)};
    recipe.version = row.version;
    recipe.moduleSize = 12;
    const std::string file =
        writePicture("symbol.png", testsupport::blurred(testsupport::renderSymbol(recipe), 2));
    importThroughDialog(file);
    EXPECT_TRUE(m_view.messages.empty());
    EXPECT_EQ(m_view.moduleCount, std::to_string(row.expected)) << "version " << row.version;
}

std::vector<VersionCase> versionCases() {
    std::vector<VersionCase> cases;
    for (int version = 1; version <= 18; ++version) {
        // This gives 65 modules at version 12, the last candidate of the normal window, and 69 at
        // version 13, which therefore needs the large one.
        const int modules = 17 + 4 * version;
        const bool large = version >= 13;
        // Versions 12 and 18 fill their window: the passing run reaches maxModuleCount, and the
        // finish with M = maxModuleCount + 1 gives M - run / 2 - 2, two below the module count.
        const int max = large ? 89 : 65;
        // For version 12, passes at 64 and 65 give 66 - 1 - 2 = 63. A smaller symbol has room for
        // a run on both sides of its count: passes at 20, 21 and 22 stop at 24 and give 21.
        cases.push_back({version, large, modules == max ? max - 2 : modules});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Versions1To18, LocateRealSymbol, ::testing::ValuesIn(versionCases()),
                         [](const auto& row) {
                             return "Version" + std::to_string(row.param.version) +
                                    (row.param.large ? "Large" : "Normal");
                         });

TEST_F(PixelEditionTest, PictureMuchLargerThanTheBoxIsLocated) {
    openWindow();
    importThroughDialog(writeSymbolFile("big.png", "https://example.com/big", 2, 60));
    EXPECT_EQ(m_view.moduleCount, "25");
    EXPECT_TRUE(m_view.messages.empty());
}

TEST_F(PixelEditionTest, AllWhitePictureFailsTheLocation) {
    openWindow();
    m_view.trimChecked = false;
    QImage white(300, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    importThroughDialog(writePicture("white.png", white));
    EXPECT_EQ(m_view.messages,
              (std::vector<RecordedMessage>{{"自动寻位失败！图片可能不符合转换要求。", 0, "提示"}}));
    EXPECT_EQ(m_view.captureRectangles.size(), 53u);
}

TEST_F(PixelEditionTest, AllBlackPictureEndsByTheFinishRule) {
    // Every candidate passes on black: the run reaches maxModuleCount, M = 66, run 53.
    openWindow();
    m_view.trimChecked = false;
    QImage black(300, 300, QImage::Format_RGB32);
    black.fill(Qt::black);
    importThroughDialog(writePicture("black.png", black));
    EXPECT_TRUE(m_view.messages.empty());
    // A result means only that the ring check passed for a run of candidates, not that the picture
    // holds a symbol.
    EXPECT_EQ(m_view.moduleCount, "38");
    EXPECT_EQ(m_view.captureRectangles.size(), 53u);
}

} // namespace
