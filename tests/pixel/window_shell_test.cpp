// The window's own operations, and events that arrive while an operation waits.
#include "pixel_fixture.h"

#include <string>

namespace {

TEST_F(PixelEditionTest, CreationSetsTheDefaultsThenAppliesTheCount) {
    m_view.moduleCount = "25";
    openWindow();
    EXPECT_EQ(m_globals.maxModuleCount, 65);
    EXPECT_EQ(m_globals.picturePath, "/bellorn.svg");
    EXPECT_EQ(m_globals.darkThreshold, 50);
    EXPECT_TRUE(m_view.dropTargetRegistered);
    EXPECT_EQ(m_view.pictureBox.width, 250);
    EXPECT_EQ(m_view.visibleRows().size(), 26u);
    // The decoder package reads from the data directory from now on.
    importThroughDialog(writeSymbolFile("code.png", "CREATED", 2, 12));
    EXPECT_EQ(m_view.data, "CREATED");
}

TEST_F(PixelEditionTest, LargeWindowAndBack) {
    openWindow();
    m_view.largeChecked = true;
    m_edition.ToggleLargeWindow();
    EXPECT_EQ(m_view.windowSize.width, 950);
    EXPECT_EQ(m_view.windowSize.height, 965);
    EXPECT_EQ(m_globals.maxModuleCount, 89);
    EXPECT_EQ(m_view.titleButtonLefts, (std::pair<int, int>{867, 895}));
    m_view.moduleCount = "80";
    m_edition.ApplyModuleCount();
    ASSERT_EQ(m_view.pictureBox.width, 800);

    m_view.largeChecked = false;
    m_edition.ToggleLargeWindow();
    EXPECT_EQ(m_view.windowSize.width, 730);
    EXPECT_EQ(m_view.windowSize.height, 725);
    EXPECT_EQ(m_globals.maxModuleCount, 65);
    EXPECT_EQ(m_view.titleButtonLefts, (std::pair<int, int>{647, 675}));
    // "25" is written but not applied: the picture and the grid stay at 80 modules.
    EXPECT_EQ(m_view.moduleCount, "25");
    EXPECT_EQ(m_view.pictureBox.width, 800);
    EXPECT_EQ(m_view.visibleColumns().size(), 81u);
    m_edition.OnModuleCountFocusLost();
    EXPECT_EQ(m_view.pictureBox.width, 250);
}

TEST_F(PixelEditionTest, TitleBarAndInstructions) {
    openWindow();
    m_edition.MinimizePixelWindow();
    EXPECT_TRUE(m_view.minimized);
    m_edition.ShowPixelInstructions();
    EXPECT_EQ(m_view.instructionPages, std::vector<std::string>{"http://maker.example/jca.php"});
    EXPECT_FALSE(m_view.exited);
    m_edition.ClosePixelWindow();
    EXPECT_TRUE(m_view.exited);
}

TEST_F(PixelEditionTest, DropDuringTheSearchRunsAfterIt) {
    openWindow();
    const std::string file = writeSymbolFile("code.png", "DROPPED", 2, 12);
    m_view.passingCandidate = [](int candidate) { return candidate >= 30 && candidate <= 32; };
    bool dropped = false;
    std::vector<int> picturesDuringPauses;
    m_duringPause = [&] {
        picturesDuringPauses.push_back(m_view.pictureSettings);
        if (!dropped) {
            dropped = true;
            m_edition.PixelOnFilesDropped(file);
        }
    };
    m_edition.AutoLocateModuleCount();
    EXPECT_EQ(picturesDuringPauses, std::vector<int>(22, 0)) << "the drop waited for the search";
    EXPECT_EQ(m_view.pictureSettings, 1);
    EXPECT_EQ(m_globals.picturePath, file);
    EXPECT_EQ(m_view.timerInterval, 200);
    EXPECT_EQ(m_view.moduleCount, "31") << "the search's own result was applied";
}

TEST_F(PixelEditionTest, TicksDuringAnExportRunOneSearchAfterIt) {
    openWindow();
    importThroughDialog(writeSymbolFile("code.png", "TICKS", 2, 12));
    const std::size_t capturesBefore = m_view.captureRectangles.size();
    // The armed timer ticks in every wait until a tick stops it.
    m_view.timerInterval = 200;
    const auto tick = [&] {
        if (m_view.timerInterval > 0)
            m_edition.OnLocateTimer();
    };
    m_duringPause = tick;
    m_view.duringMessage = tick;
    m_view.data = "another text"; // the check fails and shows its message
    m_edition.ExportVectorFile();
    // The export's capture, then one search: 13 to 28 for a 25-module symbol.
    EXPECT_EQ(m_view.captureRectangles.size() - capturesBefore, 1u + 16u);
    EXPECT_EQ(m_view.timerInterval, 0);
    EXPECT_EQ(m_view.messages.size(), 1u);
}

TEST_F(PixelEditionTest, KeyDuringAFailureMessageWaitsForIt) {
    openWindow();
    m_view.passingCandidate = [](int) { return false; };
    m_view.duringMessage = [&] { m_edition.OnModuleCountKey(13, 0); };
    m_edition.AutoLocateModuleCount();
    // The state after the failure held until the box was closed; then the key applied 65.
    EXPECT_EQ(m_view.messages.size(), 1u);
    EXPECT_FALSE(m_view.canvas1.isVisible());
    EXPECT_EQ(m_view.visibleColumns().size(), 66u);
}

} // namespace
