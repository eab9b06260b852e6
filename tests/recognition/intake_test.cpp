/*
 * Brings pictures in by direct import, drop, open dialog and screen capture, and checks the
 * message, the recognised text and the recorded path. The tests drive m_road and read the outcome
 * from m_view. Where a test loops over rows it clears the messages or replaces the view first, so
 * that one row's outcome cannot pass for the next one's. A data directory listing of tavok.dll
 * alone shows that an import left no working file behind.
 */
#include "main_road_fixture.h"
#include "platform/file_io.h"
#include "platform/picture.h"
#include "symbol_fixtures.h"

#include <QImageWriter>
#include <chrono>
#include <cstdio>
#include <regex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Messages are compared by text, flags and title together, so a wrong flag fails a test just as a
// wrong text does.
const RecordedMessage tooLarge{"文件不能大于100M", 0, "提示"};
const RecordedMessage unsupported{"不支持此格式！", 0x40, "提示"};
const RecordedMessage pictureError{"图像错误！", 0x40, "提示"};
const RecordedMessage nothingDropped{"没有接收到文件", 0, "提示"};
const RecordedMessage captureFailed{"截取屏幕图片失败", 0, "提示"};
// 100 * 1024 * 1024 bytes; a file of exactly this size is still taken in.
constexpr off_t sizeLimit = 104'857'600;

// Grows (sparsely) or cuts the file at path to size bytes.
void resize(const std::string& path, off_t size) { ASSERT_EQ(::truncate(path.c_str(), size), 0); }

TEST_F(MainRoadTest, EveryTakenEndingIsLoadedAndRecognised) {
    const char* const names[] = {
        "code.jpg", "code.JPG", "code.bmp", "code.BMP", "code.gif", "code.Gif",
        "code.tif", "code.Tif", "code.png", "code.PnG", "二维码 图片 1.jpg",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Drops the previous row's text, which is the same for every name and would hide a failed
        // import. Assigning in place keeps the object that m_road was built with.
        m_view = FakeMainWindowView();
        m_road.ImportPicture(writeSymbolFile(name, "taken in"));
        EXPECT_TRUE(m_view.messages.empty());
        EXPECT_EQ(m_view.data, "taken in");
        EXPECT_TRUE(decode(m_view.sourcePicture));
        // Checked for each name here, because TearDown would see only the state after the last
        // one.
        EXPECT_EQ(m_data.entries(), std::vector<std::string>{"tavok.dll"});
    }
}

TEST_F(MainRoadTest, AnyOtherEndingIsRefusedBeforeLoading) {
    // Each holds a readable JPEG, so only the name decides.
    const char* const names[] = {"code.jpeg", "code.tiff", "code.JPEG", "code.webp", "codejpg", "jpg", ".jp"};
    // The same bytes are stored under each name below. "codejpg" and "jpg" have the letters but no
    // dot, and ".jp" is shorter than a full ending.
    const platform::ByteBuffer jpeg = platform::readFile(writeSymbolFile("source.jpg", "refused"));
    for (const char* name : names) {
        SCOPED_TRACE(name);
        m_view.messages.clear();
        const std::string path = m_files.path() + name;
        ASSERT_TRUE(platform::writeFile(path, jpeg));
        m_road.ImportPicture(path);
        EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{unsupported});
        EXPECT_EQ(m_view.data, "");
    }
}

// Each name has an accepted ending, so the error has to come from the content.
TEST_F(MainRoadTest, ContentThatDoesNotLoadIsAPictureError) {
    struct Row {
        const char* name;
        std::string content;
    };
    const Row rows[] = {
        {"zero bytes.jpg", ""},
        {"text.jpg", "this is a text file, not a picture\n"},
        {"text.png", "neither is this"},
        {"text.bmp", "BM but nothing after it"},
        {"text.gif", "GIF89a"},
        {"text.tif", "II*\0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_view.messages.clear();
        m_road.ImportPicture(writeBytes(row.name, row.content));
        // Comparing the whole list also demands that there is exactly one message per file.
        EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{pictureError});
        EXPECT_EQ(m_view.data, "");
        EXPECT_EQ(m_data.entries(), std::vector<std::string>{"tavok.dll"});
    }
}

TEST_F(MainRoadTest, SizeLimitIsOneHundredMebibytes) {
    // A JPEG decoder stops at the end of its picture, so trailing zeros keep it readable.
    const std::string atLimit = writeSymbolFile("at limit.jpg", "exactly at the limit");
    resize(atLimit, sizeLimit);
    m_road.ImportPicture(atLimit);
    EXPECT_TRUE(m_view.messages.empty());
    EXPECT_EQ(m_view.data, "exactly at the limit");

    // One byte past the limit is enough for a refusal: 104857601 bytes.
    const std::string overLimit = writeSymbolFile("over limit.png", "one byte more");
    resize(overLimit, sizeLimit + 1);
    m_road.ImportPicture(overLimit);
    EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{tooLarge});
    // The text of the import before still stands, so the refused file did not reach the control.
    EXPECT_EQ(m_view.data, "exactly at the limit");
}

TEST_F(MainRoadTest, HugePictureIsRefusedWithoutTakingItsMemory) {
    // 30000 x 30000 one-bit pixels compress to little; decoded they would take 3.6 GB.
    QImage huge(30000, 30000, QImage::Format_Mono);
    // Even at one bit per pixel this needs about 113 MB: 3752 bytes per padded row times 30000
    // rows. A failed allocation would give a null image.
    ASSERT_FALSE(huge.isNull());
    huge.fill(1);
    const std::string png = m_files.path() + "huge.png";
    const std::string tif = m_files.path() + "huge.tif";
    ASSERT_TRUE(huge.save(QString::fromStdString(png), "PNG"));
    QImageWriter tiffWriter(QString::fromStdString(tif), "tiff");
    // Turns compression on. Uncompressed, the pixel rows alone would exceed sizeLimit and the file
    // could no longer test the refusal by dimensions.
    tiffWriter.setCompression(1);
    ASSERT_TRUE(tiffWriter.write(huge));
    // Releases the test's own pixels before the imports start.
    huge = QImage();
    for (const std::string& path : {png, tif}) {
        SCOPED_TRACE(path);
        // Guards the premise: the file itself is small enough, so only its decoded size can be the
        // reason for the error.
        ASSERT_LT(platform::fileSize(path), sizeLimit);
        m_view.messages.clear();
        m_road.ImportPicture(path);
        EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{pictureError});
    }
}

TEST_F(MainRoadTest, DropTakesTheFirstPathOnly) {
    const std::string first = writeSymbolFile("first.png", "first dropped");
    const std::string second = writeSymbolFile("second.png", "second dropped");
    // third.jpg is never created, so the absence of a message also shows that the later paths are
    // not tried.
    m_road.OnFilesDropped(dropText({first, second, m_files.path() + "third.jpg"}));
    EXPECT_TRUE(m_view.messages.empty());
    EXPECT_EQ(m_view.data, "first dropped");
    EXPECT_EQ(m_road.currentPicturePath(), first);
}

TEST_F(MainRoadTest, DropRecordsItsPathWhateverTheImportGives) {
    struct Row {
        const char* name;
        std::string dropped;
        RecordedMessage message;
        std::string recordedPath;
    };
    const std::string gone = m_files.path() + "gone.jpg";
    const std::string jpeg = m_files.path() + "picture.jpeg";
    // The recorded path differs from row to row, so a path left from the row before would fail. In
    // the last row the dropped text is "\r\n" followed by a path: the text is not empty but its
    // first path is, so it counts as a drop, is refused for its ending and records "".
    const Row rows[] = {
        {"a path that no longer exists", gone, pictureError, gone},
        {"an ending that is refused", dropText({jpeg, gone}), unsupported, jpeg},
        {"an empty first path", dropText({"", gone}), unsupported, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_view.messages.clear();
        m_road.OnFilesDropped(row.dropped);
        EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{row.message});
        EXPECT_EQ(m_road.currentPicturePath(), row.recordedPath);
    }
}

TEST_F(MainRoadTest, EmptyDropIsReportedAndRecordsNothing) {
    // This file does not exist, so the drop ends in an error but still records its path. That
    // gives the empty drop a known value to leave alone.
    m_road.OnFilesDropped(m_files.path() + "earlier.jpg");
    m_view.messages.clear();
    m_road.OnFilesDropped("");
    EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{nothingDropped});
    EXPECT_EQ(m_road.currentPicturePath(), m_files.path() + "earlier.jpg");
}

TEST_F(MainRoadTest, OpenDialogImportsTheChosenFile) {
    const std::string chosen = writeSymbolFile("打开 的.tif", "opened");
    m_view.openAnswers = {chosen};
    m_road.OpenPictureFile();
    // One filter in two halves: the label before the bar, the patterns after it.
    EXPECT_EQ(m_view.openFilters,
              std::vector<std::string>{"*.jpg *.bmp *.tif *.gif *.png|*.jpg;*.bmp;*.tif;*.gif;*.png"});
    EXPECT_EQ(m_view.data, "opened");
    EXPECT_EQ(m_road.currentPicturePath(), chosen);

    // The dialog's choice is recorded even when the import then fails, just as with a drop.
    m_view.openAnswers = {m_files.path() + "missing.bmp"};
    m_road.OpenPictureFile();
    EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{pictureError});
    EXPECT_EQ(m_road.currentPicturePath(), m_files.path() + "missing.bmp");
}

TEST_F(MainRoadTest, CancelledOpenDialogChangesNothing) {
    m_road.OnFilesDropped(m_files.path() + "earlier.jpg");
    // Taken after the failed drop, so its message is part of the copy; the comparisons below then
    // ask for no further message and no new preview.
    const FakeMainWindowView before = m_view;
    m_view.openAnswers = {std::nullopt};
    m_road.OpenPictureFile();
    EXPECT_EQ(m_road.currentPicturePath(), m_files.path() + "earlier.jpg");
    EXPECT_EQ(m_view.messages, before.messages);
    EXPECT_EQ(m_view.previewSettings, before.previewSettings);
}

TEST_F(MainRoadTest, ScreenImportHidesTheWindowWhileCapturing) {
    std::string capturedAt;
    // Can be set now although m_road already exists, because the road calls the fixture's lambda,
    // which looks up m_capture at the time of the call.
    m_capture = [&](const std::string& path) {
        capturedAt = path;
        // Logs the window's state from inside the capture, which places it between "hide" and
        // "show" in the shared event list.
        m_view.events.push_back(m_view.visible ? "capture while shown" : "capture while hidden");
        testsupport::SymbolRecipe recipe{"on the screen"};
        recipe.moduleSize = 6;
        return testsupport::savePicture(testsupport::placedInPhoto(testsupport::renderSymbol(recipe), 1280, 800, 500, 200),
                                        path);
    };
    m_road.ImportFromScreen();
    EXPECT_EQ(m_view.events, (std::vector<std::string>{"hide", "capture while hidden", "show"}));
    EXPECT_EQ(m_view.data, "on the screen");
    // rfind with position 0 tests for a prefix: the capture has to lie in the data directory. The
    // next check wants the rest of the path to be a whole number, possibly negative, with ".jpg"
    // after it.
    ASSERT_EQ(capturedAt.rfind(m_data.path(), 0), 0u) << capturedAt;
    EXPECT_TRUE(std::regex_match(capturedAt.substr(m_data.path().size()), std::regex("-?[0-9]+\\.jpg"))) << capturedAt;
    EXPECT_EQ(m_road.currentPicturePath(), capturedAt);
    // The capture file is gone after the import, while its path stays recorded and serves for the
    // export's proposal.
    EXPECT_FALSE(platform::pathExists(capturedAt));

    // Export then proposes the capture's name in the data directory.
    m_road.OnExportClicked();
    // No save answer is queued, so the dialog counts as cancelled and nothing is written; only the
    // proposed name matters. The start state has PDF checked, hence the ending.
    ASSERT_EQ(m_view.saveDialogs.size(), 1u);
    EXPECT_EQ(m_view.saveDialogs[0].startName, capturedAt.substr(0, capturedAt.size() - 4) + ".PDF");
}

TEST_F(MainRoadTest, FailedScreenCaptureShowsTheWindowThenTheMessage) {
    m_road.OnFilesDropped(m_files.path() + "earlier.jpg");
    m_view.messages.clear();
    m_capture = [](const std::string& path) {
        // Leaves a partial file and then reports failure. TearDown fails the test if that file is
        // still in the data directory afterwards.
        platform::writeFile(path, platform::toByteBuffer("half a capture"));
        return false;
    };
    m_road.ImportFromScreen();
    // Clearing the messages did not clear the events, so the first "message" is the one from the
    // failed drop. The capture itself gives "hide", "show", "message": the window is back before
    // the user is told.
    EXPECT_EQ(m_view.events, (std::vector<std::string>{"message", "hide", "show", "message"}));
    EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{captureFailed});
    EXPECT_EQ(m_road.currentPicturePath(), m_files.path() + "earlier.jpg");
}

TEST_F(MainRoadTest, SameFileTwiceLeavesNoWorkingFile) {
    const std::string path = writeSymbolFile("twice.bmp", "twice");
    m_road.ImportPicture(path);
    m_road.ImportPicture(path);
    EXPECT_TRUE(m_view.messages.empty());
    // The second import of the same path does the full work again, preview and balloon included.
    EXPECT_EQ(m_view.previewSettings, 2);
    EXPECT_EQ(m_view.balloons.size(), 2u);
}

// A named pipe, a socket, a device or a directory under a picture's name is a picture error at
// once: nothing waits for a writer or reads for ever.
TEST_F(MainRoadTest, SpecialFilesAreAPictureErrorAtOnce) {
    const std::string dir = m_files.path();
    // Opening a pipe to read normally blocks until a writer appears, and this test never provides
    // one.
    ASSERT_EQ(::mkfifo((dir + "pipe.jpg").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir + "pipe.png").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((dir + "folder.bmp").c_str(), 0700), 0);
    // A read from this device never reaches an end, so a loader that reads to the end of the file
    // would not return.
    ASSERT_EQ(::symlink("/dev/zero", (dir + "zero.tif").c_str()), 0);
    // The link's own name looks harmless; what counts is the pipe it leads to.
    ASSERT_EQ(::symlink((dir + "pipe.jpg").c_str(), (dir + "link to pipe.gif").c_str()), 0);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir + "socket.jpg";
    // Strictly less, so that at least one of the zeros from the initialisation remains behind the
    // path as its terminator.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the socket's entry in the directory.
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server, 1), 0);

    for (const char* name : {"pipe.jpg", "pipe.png", "folder.bmp", "zero.tif", "link to pipe.gif", "socket.jpg"}) {
        SCOPED_TRACE(name);
        m_view.messages.clear();
        const auto start = std::chrono::steady_clock::now();
        m_road.ImportPicture(dir + name);
        // Catches an import that is slow but does return; one that blocks for good would hang here
        // instead.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{pictureError});
        EXPECT_EQ(m_data.entries(), std::vector<std::string>{"tavok.dll"});
    }
    ::close(server);
}

// A name whose bytes are not UTF-8 (here GBK) is read by those bytes, in every format alike.
TEST_F(MainRoadTest, ANameThatIsNotUtf8IsTakenInByItsBytes) {
    const std::string gbkName = "\xB6\xFE\xCE\xAC\xC2\xEB"; // 二维码 in code page 936
    for (const char* ending : {".jpg", ".bmp", ".tif", ".gif", ".png"}) {
        SCOPED_TRACE(ending);
        m_view = FakeMainWindowView();
        const std::string written = writeSymbolFile(std::string("utf8") + ending, "GBK name");
        const std::string path = m_files.path() + gbkName + ending;
        // The picture is written under an ASCII name and then renamed, since rename takes the raw
        // bytes. Writing it thus does not depend on how the picture writer treats such a name.
        ASSERT_EQ(std::rename(written.c_str(), path.c_str()), 0);
        m_road.ImportPicture(path);
        EXPECT_TRUE(m_view.messages.empty());
        EXPECT_EQ(m_view.data, "GBK name");
        EXPECT_EQ(m_data.entries(), std::vector<std::string>{"tavok.dll"});
    }
}

} // namespace
