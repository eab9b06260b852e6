// The three intake roads, with trimming on and off, and the drops they refuse.
#include "pixel/box_picture.h"
#include "pixel_fixture.h"
#include "platform/file_io.h"

#include <filesystem>
#include <string>

namespace {

const RecordedMessage pictureError{"图片错误！", 0, ""};
const std::string symbolText = "https://example.com/intake";

// Joins the paths into one text as the drop handler takes it, with CR LF between them and none
// after the last.
std::string dropped(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths)
        text += (text.empty() ? "" : "\r\n") + path;
    return text;
}

TEST_F(PixelEditionTest, DialogIntakeTrimsAndLocatesAtOnce) {
    openWindow();
    m_view.canvas1.setVisible(true);
    const std::string file = writeSymbolFile("code.jpg", symbolText, 2, 12);
    importThroughDialog(file);
    ASSERT_EQ(m_view.openDialogs.size(), 1u);
    EXPECT_EQ(m_view.openDialogs[0].title, "选择要打开的 JPG 文件");
    EXPECT_EQ(m_view.openDialogs[0].filter, "*.jpg *.bmp|*.jpg;*.bmp");
    EXPECT_EQ(m_view.data, symbolText);
    EXPECT_EQ(m_globals.picturePath, file);
    // Cut to the symbol: 25 modules of 12 pixels, without the quiet zone.
    EXPECT_EQ(m_view.shownPicture.size(), QSize(300, 300));
    EXPECT_EQ(m_view.moduleCountFocused, 1);
    EXPECT_EQ(m_view.moduleCount, "25");
    // The dialog road locates before it returns, so no timer is left armed; a drop arms it with
    // 200 instead.
    EXPECT_EQ(m_view.timerInterval, 0);
    EXPECT_TRUE(m_view.messages.empty());
}

TEST_F(PixelEditionTest, DialogIntakeWithoutTrimmingTakesTheBytesAsTheyAre) {
    openWindow();
    m_view.trimChecked = false;
    const std::string file = writeSymbolFile("code.bmp", symbolText, 2, 12);
    importThroughDialog(file);
    EXPECT_EQ(m_view.picture, platform::readFile(file));
    EXPECT_EQ(m_view.data, "http://www.example.com/") << "编辑框2 keeps its text";
    EXPECT_EQ(m_globals.picturePath, file);
    // The quiet zone is in the picture, so no finder lies at the box's corners.
    EXPECT_EQ(m_view.messages,
              (std::vector<RecordedMessage>{{"自动寻位失败！图片可能不符合转换要求。", 0, "提示"}}));
}

TEST_F(PixelEditionTest, DialogCancelChangesNothing) {
    openWindow();
    // No answer was queued, which counts as a cancelled dialog. The empty capture list below shows
    // that no search for the symbol was started either.
    m_edition.PixelImportPicture();
    EXPECT_EQ(m_view.pictureSettings, 0);
    EXPECT_EQ(m_globals.picturePath, "/bellorn.svg");
    EXPECT_TRUE(m_view.captureRectangles.empty());
}

TEST_F(PixelEditionTest, TrimmedIntakeOfAPictureWithoutSymbolIsAPictureError) {
    openWindow();
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const std::string file = writePicture("blank.jpg", blank);
    importThroughDialog(file);
    // The same file goes in by both roads, so two errors are expected, one from each, and the
    // failed drop must not arm the timer.
    m_edition.PixelOnFilesDropped(file);
    EXPECT_EQ(m_view.messages, (std::vector<RecordedMessage>{pictureError, pictureError}));
    EXPECT_EQ(m_view.pictureSettings, 0);
    EXPECT_EQ(m_globals.picturePath, "/bellorn.svg");
    EXPECT_EQ(m_view.timerInterval, 0);
    EXPECT_EQ(m_view.moduleCount, "25");
}

TEST_F(PixelEditionTest, FailedTrimKeepsThePreviousPictureGridAndPath) {
    openWindow();
    const std::string good = writeSymbolFile("good.png", symbolText, 2, 12);
    importThroughDialog(good);
    const platform::ByteBuffer shown = m_view.picture;
    const auto columns = m_view.visibleColumns();
    // The extension is accepted but the bytes are no picture, so the trim fails after the file has
    // been chosen. Nothing of the first import may have been replaced by then.
    importThroughDialog(writeBytes("broken.jpg", "not a picture"));
    EXPECT_EQ(m_view.messages, (std::vector<RecordedMessage>{pictureError}));
    EXPECT_EQ(m_view.picture, shown);
    EXPECT_EQ(m_view.visibleColumns(), columns);
    EXPECT_EQ(m_globals.picturePath, good);
}

TEST_F(PixelEditionTest, UntrimmedDialogIntakeOfAnEmptyOrUnreadableFileLocatesAnEmptyPicture) {
    for (const std::string& file : {writeBytes("empty.jpg", ""), writeBytes("garbage.bmp", "garbage"),
                                    m_files.path() + "missing.jpg"}) {
        openWindow();
        // Without trimming the dialog road does not judge the file: an empty, undecodable or
        // missing one still becomes the picture path, shows nothing and fails only at the
        // location.
        m_view.trimChecked = false;
        m_view.messages.clear();
        importThroughDialog(file);
        EXPECT_TRUE(m_view.shownPicture.isNull()) << file;
        EXPECT_EQ(m_globals.picturePath, file);
        EXPECT_EQ(m_view.messages,
                  (std::vector<RecordedMessage>{{"自动寻位失败！图片可能不符合转换要求。", 0, "提示"}}));
    }
}

TEST_F(PixelEditionTest, DropTrimsAndArmsTheTimer) {
    openWindow();
    const std::string file = writeSymbolFile("Code.Png", symbolText, 2, 12);
    m_view.canvas1.setVisible(true);
    m_edition.PixelOnFilesDropped(file);
    EXPECT_EQ(m_view.shownPicture.size(), QSize(300, 300));
    EXPECT_EQ(m_globals.picturePath, file);
    EXPECT_EQ(m_view.data, symbolText);
    EXPECT_FALSE(m_view.canvas1.isVisible());
    EXPECT_EQ(m_view.moduleCountFocused, 1);
    EXPECT_EQ(m_view.timerInterval, 200);
    EXPECT_TRUE(m_view.captureRectangles.empty()) << "the location waits for the tick";
    // The test plays the timer's tick by hand. The tick must also stop the timer, or the search
    // would be repeated at the next interval.
    m_edition.OnLocateTimer();
    EXPECT_EQ(m_view.timerInterval, 0);
    EXPECT_EQ(m_view.moduleCount, "25");
}

TEST_F(PixelEditionTest, UntrimmedDropTakesTheFileAsItIs) {
    openWindow();
    m_view.trimChecked = false;
    const std::string file = writeSymbolFile("code.JPG", symbolText, 2, 12);
    m_edition.PixelOnFilesDropped(file);
    EXPECT_EQ(m_view.picture, platform::readFile(file));
    EXPECT_EQ(m_view.data, "http://www.example.com/");
    EXPECT_EQ(m_view.timerInterval, 200);
}

TEST_F(PixelEditionTest, TwoDropsArmTheTimerOnceAndOneTickLocatesOnce) {
    openWindow();
    const std::string file = writeSymbolFile("code.png", symbolText, 2, 12);
    m_edition.PixelOnFilesDropped(file);
    m_edition.PixelOnFilesDropped(file);
    EXPECT_EQ(m_view.timerInterval, 200);
    m_edition.OnLocateTimer();
    EXPECT_EQ(m_view.timerInterval, 0);
    // The search makes one capture for each count, so 28 - 13 + 1 = 16; a second search would
    // leave 32.
    EXPECT_EQ(m_view.captureRectangles.size(), 16u) << "one search, 13 to 28";
}

TEST_F(PixelEditionTest, DropsOfOtherKindsAreIgnoredSilently) {
    openWindow();
    // The refused image files hold a real symbol, so it is their extension alone that keeps them
    // out; .jpeg is refused although .jpg is taken.
    const platform::ByteBuffer symbol = platform::readFile(writeSymbolFile("code.png", symbolText));
    const std::string jpeg = m_files.path() + "code.jpeg";
    const std::string gif = m_files.path() + "code.gif";
    ASSERT_TRUE(platform::writeFile(jpeg, symbol) && platform::writeFile(gif, symbol));
    for (bool trim : {true, false}) {
        m_view.trimChecked = trim;
        for (const std::string& list :
             {jpeg, gif, std::string(), std::string("\r\n"), m_files.path() + "x.pdf"}) {
            m_edition.PixelOnFilesDropped(list);
            EXPECT_TRUE(m_view.messages.empty()) << list;
            EXPECT_EQ(m_view.pictureSettings, 0) << list;
            EXPECT_EQ(m_view.timerInterval, 0) << list;
        }
    }
}

TEST_F(PixelEditionTest, DropsThatCannotBeReadArePictureErrors) {
    openWindow();
    // A folder whose name ends in .jpg passes the test of the extension and fails only when it is
    // read.
    const std::string folder = m_files.path() + "x.jpg";
    std::filesystem::create_directory(folder);
    const std::string vanished = m_files.path() + "vanished.png";
    for (bool trim : {true, false}) {
        m_view.trimChecked = trim;
        // Unlike the dialog road, a drop reports such paths as picture errors even with trimming
        // off, and leaves the picture and its path alone.
        for (const std::string& path : {folder, vanished, writeBytes("empty.bmp", "")}) {
            m_view.messages.clear();
            m_edition.PixelOnFilesDropped(path);
            EXPECT_EQ(m_view.messages, (std::vector<RecordedMessage>{pictureError}))
                << path << " trim " << trim;
        }
    }
    EXPECT_EQ(m_view.pictureSettings, 0);
    EXPECT_EQ(m_globals.picturePath, "/bellorn.svg");
}

TEST_F(PixelEditionTest, ThreeDroppedFilesImportTheFirstOnly) {
    openWindow();
    const std::string first = writeSymbolFile("first.png", "FIRST", 2, 12);
    const std::string second = writeSymbolFile("second.png", "SECOND", 2, 12);
    // The third path is of a refused kind and must not spoil the import of the first.
    m_edition.PixelOnFilesDropped(dropped({first, second, m_files.path() + "third.gif"}));
    EXPECT_EQ(m_globals.picturePath, first);
    EXPECT_EQ(m_view.data, "FIRST");
}

TEST_F(PixelEditionTest, TwoSymbolsAreCutToTheFirstReported) {
    openWindow();
    testsupport::SymbolRecipe left{"LEFT SYMBOL"};
    left.moduleSize = 8;
    testsupport::SymbolRecipe right{"RIGHT SYMBOL"};
    right.moduleSize = 8;
    const QImage pair =
        testsupport::sideBySide(testsupport::renderSymbol(left), testsupport::renderSymbol(right), 40);
    m_edition.PixelOnFilesDropped(writePicture("pair.png", pair));
    // Either symbol may be reported first, so both texts are allowed. The cut must hold one symbol
    // alone: 21 modules of 8 pixels, 168 each way.
    ASSERT_TRUE(m_view.data == "LEFT SYMBOL" || m_view.data == "RIGHT SYMBOL");
    EXPECT_EQ(m_view.shownPicture.size(), QSize(21 * 8, 21 * 8));
}

TEST_F(PixelEditionTest, DropsWhileTheExportPanelIsShownAreIgnored) {
    openWindow();
    // The flag is set directly, with no export run, so it alone must turn away a drop that would
    // otherwise be taken.
    m_view.exportPanelVisible = true;
    m_edition.PixelOnFilesDropped(writeSymbolFile("code.png", symbolText, 2, 12));
    EXPECT_EQ(m_view.pictureSettings, 0);
    EXPECT_EQ(m_view.timerInterval, 0);
    EXPECT_TRUE(m_view.messages.empty());
}

TEST_F(PixelEditionTest, ScreenRoadAlwaysTrims) {
    openWindow();
    testsupport::SymbolRecipe recipe{symbolText};
    recipe.version = 2;
    recipe.moduleSize = 12;
    m_screen = testsupport::placedInPhoto(testsupport::renderSymbol(recipe), 1280, 800, 300, 200);
    for (const bool trim : {true, false}) {
        m_view.trimChecked = trim;
        // Emptied so that each round must read the symbol anew; otherwise the second could pass on
        // the text of the first.
        m_view.data.clear();
        m_view.events.clear();
        m_pauses.clear();
        m_capturePaths.clear();
        m_edition.PixelImportFromScreen();
        EXPECT_EQ(m_pauses, (std::vector<int>{100, 200, 50, 100}));
        // The window goes away for the capture and is back before the timer is armed for the
        // location.
        EXPECT_EQ(m_view.events, (std::vector<std::string>{"hide", "show", "timer 200"}));
        ASSERT_EQ(m_capturePaths.size(), 1u);
        const std::string& path = m_capturePaths[0];
        // With position 0 rfind can match at the start only, so this asks that the path begins
        // with the program's directory.
        EXPECT_EQ(path.rfind(withoutTrailingSlash(m_executable.path()) + "/", 0), 0u) << path;
        EXPECT_EQ(path.substr(path.size() - 4), ".jpg");
        EXPECT_EQ(m_globals.picturePath, path);
        // The capture is a working file: it is gone after the import, though picturePath still
        // names it.
        EXPECT_FALSE(platform::pathExists(path));
        EXPECT_EQ(m_view.data, symbolText) << "trim " << trim;
        EXPECT_EQ(m_view.shownPicture.size(), QSize(300, 300)) << "trim " << trim;
    }
}

TEST_F(PixelEditionTest, ScreenRoadWithoutSymbolOrCaptureIsAPictureError) {
    openWindow();
    for (const bool captured : {true, false}) {
        // A null screen makes the fixture's capture return false, while the grey one is captured
        // but holds no symbol. Both must end in the same error.
        m_screen = QImage();
        if (captured) {
            m_screen = QImage(640, 480, QImage::Format_RGB32);
            m_screen.fill(Qt::gray);
        }
        m_view.messages.clear();
        m_view.events.clear();
        m_edition.PixelImportFromScreen();
        EXPECT_EQ(m_view.messages, (std::vector<RecordedMessage>{pictureError}));
        // The window is shown again before the message, so the failure does not leave it hidden.
        EXPECT_EQ(m_view.events, (std::vector<std::string>{"hide", "show", "message"}));
        EXPECT_TRUE(m_view.windowVisible);
    }
    EXPECT_EQ(m_globals.picturePath, "/bellorn.svg");
}

TEST_F(PixelEditionTest, WorkingFilesGoToTheDataDirectoryWhenTheExecutablesCannotBeWritten) {
    // A second edition on the same view and globals, because the fixture's own was built with a
    // directory that exists. The folder named here does not, so the working file has to go to the
    // data directory.
    pixel::PixelEdition edition(
        m_view, m_globals, {m_files.path() + "no such folder", m_data.path(), "maker.example", ""},
        [](int) {},
        [this](const std::string& path) {
            m_capturePaths.push_back(path);
            // The path is noted and the capture then reported as failed, since the choice of
            // directory is what is tested here.
            return false;
        });
    edition.OnPixelWindowCreated();
    edition.PixelImportFromScreen();
    ASSERT_EQ(m_capturePaths.size(), 1u);
    EXPECT_EQ(m_capturePaths[0].rfind(m_data.path(), 0), 0u) << m_capturePaths[0];
    // The data directory is passed without withoutTrailingSlash, so a slash at its end must not be
    // doubled when the file name is added.
    EXPECT_EQ(m_capturePaths[0].find("//"), std::string::npos);
}

} // namespace
