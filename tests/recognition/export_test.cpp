/*
 * Checks the export of a symbol as PDF, JPG or TIF, from the proposed file name to the finished
 * file. The first tests call the naming and time helpers directly. The others set the controls of
 * a recording view, queue an answer for the save dialog and trigger the export, then inspect
 * messages, dialogs and the files left in the folder. Pictures are decoded again to show that they
 * hold the text and settings of the controls.
 */
#include "main_road_fixture.h"
#include "platform/file_io.h"
#include "platform/local_time_text.h"
#include "recognition/export_kind.h"

#include <QImage>
#include <regex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using recognition::ExportFormat;

const RecordedMessage exportFailed{"导出失败！", 0, "提示"};
// Arbitrary bytes that are no picture; they only show whether an export cleared or replaced the
// preview.
const platform::ByteBuffer earlierPreview{5, 5, 5};

struct KindRow {
    const char* name;
    ExportFormat format;
    const char* filter;
    const char* extension;
};
const KindRow kinds[] = {
    {"PDF", ExportFormat::Pdf, "*.PDF|*.PDF", ".PDF"},
    {"JPG", ExportFormat::Jpg, "*.JPG|*.JPG", ".JPG"},
    {"TIF", ExportFormat::Tif, "*.TIF|*.TIF", ".TIF"},
};

bool startsWith(const platform::ByteBuffer& bytes, std::string_view magic) {
    // The length test must come first, as std::equal would read past the end of a shorter buffer.
    // The cast matters where char is signed: 0xFF would otherwise compare as -1 against 255.
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin(),
                                                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

QImage pictureOf(const platform::ByteBuffer& bytes) {
    return QImage::fromData(QByteArrayView(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
}

TEST(ExportNames, ProposalIsThePictureNameWithTheKindsExtension) {
    struct Row {
        const char* name;
        std::string currentPicturePath, extension, proposal;
    };
    const Row rows[] = {
        {"nothing taken in yet", "", ".PDF", ".PDF"},
        {"four bytes or fewer", ".png", ".JPG", ".JPG"},
        {"five bytes", "a.png", ".TIF", "a.TIF"},
        {"directory kept", "/pics/code.png", ".JPG", "/pics/code.JPG"},
        {"chinese and blanks", "/图片 夹/二维码 1.bmp", ".PDF", "/图片 夹/二维码 1.PDF"},
        {"screen capture", "/data/123456.jpg", ".TIF", "/data/123456.TIF"},
        {"only four bytes are cut", "/pics/code.jpeg", ".PDF", "/pics/code..PDF"},
    };
    // The name loses its last four bytes, whatever they are, and gains the extension: "a.png"
    // becomes "a" and then "a.TIF". With four bytes or fewer nothing remains in front of the
    // extension, and ".jpeg" loses only "jpeg", so its dot stays.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(recognition::proposedExportName(row.currentPicturePath, row.extension), row.proposal);
    }
}

TEST(ExportNames, TargetGetsTheExtensionUnlessItEndsInIt) {
    struct Row {
        const char* name;
        std::string chosen, extension, target;
    };
    const Row rows[] = {
        {"lower-case ending kept", "/out/qr.pdf", ".PDF", "/out/qr.pdf"},
        {"no ending", "/out/qr", ".PDF", "/out/qr.PDF"},
        {"another kind's ending", "/out/qr.jpg", ".PDF", "/out/qr.jpg.PDF"},
        {"mixed case kept", "/out/qr.Tif", ".TIF", "/out/qr.Tif"},
        {"shorter than four bytes", "ab", ".PDF", "ab.PDF"},
        {"ending without a stem", ".JPG", ".JPG", ".JPG"},
    };
    // The ending is compared without regard to case and left as the user typed it. A different
    // ending is never replaced, only extended, so "qr.jpg" exported as PDF becomes "qr.jpg.PDF".
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(recognition::exportTargetPath(row.chosen, row.extension), row.target);
    }
}

TEST(ExportNames, LocalTimeTextHasMillisecondDigits) {
    const std::string first = platform::localDateTimeDigits();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const std::string second = platform::localDateTimeDigits();
    // The text has 17 digits: 4 for the year, 2 each for month, day, hour, minute and second, and
    // 3 for milliseconds. With a fixed length, comparing the strings also compares the times, and
    // the pause of 3 ms makes them differ.
    EXPECT_TRUE(std::regex_match(first, std::regex("20[0-9]{15}"))) << first;
    EXPECT_LT(first, second);
}

TEST_F(MainRoadTest, ExportWithEmptyTextClearsThePreviewAndOpensNoDialog) {
    m_view.previewPicture = earlierPreview;
    m_road.OnExportClicked();
    EXPECT_TRUE(m_view.previewPicture.empty());
    EXPECT_EQ(m_view.messages, (std::vector<RecordedMessage>{{"数据文本不能为空", 0, "提示"}}));
    EXPECT_TRUE(m_view.saveDialogs.empty());
}

TEST_F(MainRoadTest, DialogFollowsTheCheckedKindAtEveryExport) {
    m_view.data = "dialog";
    // No such file is written, yet its path still becomes the base of the proposed names. Clearing
    // the messages next keeps anything the drop reported out of the final check.
    m_road.OnFilesDropped(m_files.path() + "code.png");
    m_view.messages.clear();
    std::vector<RecordedSaveDialog> expected;
    for (const KindRow& kind : kinds) {
        m_view.checkExport(kind.format);
        // No answer is queued for the dialog, which counts as a cancel, so the folder must still
        // be empty at the end.
        m_road.OnExportClicked(); // cancelled
        expected.push_back({kind.filter, m_files.path() + "code" + kind.extension});
    }
    EXPECT_EQ(m_view.saveDialogs, expected);
    EXPECT_TRUE(m_view.messages.empty());
    EXPECT_EQ(m_files.entries(), std::vector<std::string>{});
}

TEST_F(MainRoadTest, ExportWritesTheCheckedKind) {
    m_view.data = "exported \xD6\xD0\xCE\xC4";
    m_view.level = 2;
    m_view.version = 6;
    m_view.mask = 3;
    m_view.previewPicture = earlierPreview;
    for (const KindRow& kind : kinds) {
        SCOPED_TRACE(kind.name);
        m_view.checkExport(kind.format);
        // The answer has no extension, so the export has to add the one of the checked kind.
        m_view.saveAnswers = {m_files.path() + "qr"};
        m_road.OnExportClicked();
        const std::string target = m_files.path() + "qr" + kind.extension;
        const platform::ByteBuffer written = platform::readFile(target);
        ASSERT_FALSE(written.empty());
        // A PDF is checked by its opening bytes alone, since the decoding below works on pictures.
        if (kind.format == ExportFormat::Pdf) {
            EXPECT_TRUE(startsWith(written, "%PDF"));
            continue;
        }
        // A TIFF may be stored in either byte order, so both of its possible openings are
        // accepted.
        EXPECT_TRUE(kind.format == ExportFormat::Jpg ? startsWith(written, "\xFF\xD8")
                                                     : startsWith(written, "II*") || startsWith(written, "MM"));
        const std::optional<DecodedPicture> decoded = decode(written);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->dataText, m_view.data);
        EXPECT_EQ(decoded->version, 6);
        EXPECT_EQ(decoded->level, 2);
        // Only the symbol's rectangle of the page: its corners lie at the picture's corners.
        const QImage picture = pictureOf(written);
        EXPECT_EQ(picture.width(), picture.height());
        EXPECT_LE(decoded->left, 2);
        EXPECT_LE(decoded->top, 2);
        // The last column is width - 1, so this allows the same 2 pixels of play as on the left:
        // at width 200 the right edge must reach at least 197.
        EXPECT_GE(decoded->right, picture.width() - 3);
        EXPECT_GE(decoded->bottom, picture.height() - 3);
    }
    EXPECT_TRUE(m_view.messages.empty());
    // An export renders for the file only and leaves the preview on screen untouched, unlike an
    // export with empty text.
    EXPECT_EQ(m_view.previewPicture, earlierPreview);
    EXPECT_EQ(m_view.previewSettings, 0);
    EXPECT_EQ(m_files.entries(), (std::vector<std::string>{"qr.JPG", "qr.PDF", "qr.TIF"}));
}

TEST_F(MainRoadTest, ExportReplacesAnEarlierFile) {
    m_view.checkExport(ExportFormat::Jpg);
    const std::string target = writeBytes("earlier.jpg", "earlier content");
    m_view.data = "replacing";
    m_view.saveAnswers = {target};
    m_road.OnExportClicked();
    const std::optional<DecodedPicture> decoded = decodeFile(target);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->dataText, "replacing");
    // A single entry shows that "earlier.jpg" was accepted as already ending in ".JPG" and that no
    // helper file stayed behind.
    EXPECT_EQ(m_files.entries(), std::vector<std::string>{"earlier.jpg"});
}

// Every kind replaces the file that a link names and keeps that file's permissions.
TEST_F(MainRoadTest, ExportThroughALinkKeepsTheLinkAndThePermissions) {
    for (const KindRow& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string file = writeBytes(std::string("private") + kind.extension, "earlier content");
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
        const std::string link = m_files.path() + "link" + kind.extension;
        ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
        m_view.checkExport(kind.format);
        m_view.data = "through a link";
        m_view.saveAnswers = {link};
        m_road.OnExportClicked();
        EXPECT_TRUE(m_view.messages.empty());
        struct stat info {};
        // lstat looks at the link itself, while stat below looks at the file. Moving a new file
        // onto the chosen path would have turned the link into a regular file.
        ASSERT_EQ(::lstat(link.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode));
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        // The mask drops the file type bits and keeps only the permissions. The earlier content
        // had 15 bytes, so the size check proves that the file was rewritten.
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_GT(info.st_size, 1000);
    }
    EXPECT_EQ(m_data.entries(), std::vector<std::string>{"tavok.dll"});
}

TEST_F(MainRoadTest, FailedExportIsReportedAndKeepsTheEarlierFile) {
    struct Row {
        const char* name;
        std::string data;
        std::string chosenName; // in the user's folder
    };
    // A QR symbol holds at most 2953 bytes of such text, so 3000 fit at no version or level. That
    // row aims at the existing file, as "earlier" gains the extension; the other aims at a folder
    // that does not exist.
    const Row rows[] = {
        {"symbol does not fit", std::string(3000, 'x'), "earlier"},
        {"target folder missing", "fits", "no such folder/qr"},
    };
    for (const KindRow& kind : kinds)
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(kind.name) + ", " + row.name);
            m_view.messages.clear();
            m_view.checkExport(kind.format);
            m_view.data = row.data;
            m_view.level = 3;
            const std::string earlier = writeBytes(std::string("earlier") + kind.extension, "earlier content");
            m_view.saveAnswers = {m_files.path() + row.chosenName};
            m_road.OnExportClicked();
            EXPECT_EQ(m_view.messages, std::vector<RecordedMessage>{exportFailed});
            EXPECT_EQ(platform::readFile(earlier), platform::toByteBuffer("earlier content"));
        }
    // Only the earlier files remain, so a failed export leaves no partial or temporary file in the
    // folder.
    EXPECT_EQ(m_files.entries(), (std::vector<std::string>{"earlier.JPG", "earlier.PDF", "earlier.TIF"}));
}

TEST_F(MainRoadTest, ExportSymbolRendersTheControlsAsTheyAreNow) {
    m_view.data = "direct";
    m_view.checkExport(ExportFormat::Tif);
    // Called with a path directly, the export needs neither a click nor a dialog and takes text
    // and format from the controls.
    m_road.ExportSymbol(m_files.path() + "direct.tif");
    const std::optional<DecodedPicture> decoded = decodeFile(m_files.path() + "direct.tif");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->dataText, "direct");
    EXPECT_TRUE(m_view.saveDialogs.empty());
}

} // namespace
