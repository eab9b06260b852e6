// The SVG drawing of the module bitmap, byte for byte, and the writer around it.
#include "decode_library_client.h"
#include "pixel/svg_drawing.h"
#include "pixel_fixture.h"
#include "platform/file_io.h"

#include <QPainter>
#include <QSvgRenderer>
#include <filesystem>
#include <string>

namespace {

// Each line ends in CRLF, six line ends in all, and one blank stands before the second of them.
// The tests compare whole files with this text, so a single changed byte here or in the drawing
// fails nearly all of them.
const std::string header = "<?xml version=\"1.0\" standalone=\"no\"?>\r\n"
                           "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \r\n"
                           "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\r\n"
                           "\r\n"
                           "<svg width=\"100%\" height=\"100%\" version=\"1.1\"\r\n"
                           "xmlns=\"http://www.w3.org/2000/svg\">\r\n";

// Copies the bytes unconverted, so CRLF line ends and exact lengths survive for the comparisons.
std::string fileText(const std::string& path) {
    const platform::ByteBuffer bytes = platform::readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Fills the bitmap directly, so these tests need no imported picture and no export before the
// write. What gets drawn depends on canvas2 and squareChecked as they stand when WriteSvgFile
// runs.
class SvgWriterTest : public PixelEditionTest {
  protected:
    // 画板2 as an export leaves it: n + 2 pixels square, white, with black where dark(x, y).
    void setModuleBitmap(int n, const std::function<bool(int, int)>& dark) {
        // One pixel of margin on each side: 25 modules give a bitmap of 27 by 27.
        m_view.canvas2.setSize(n + 2, n + 2);
        m_view.canvas2.clear();
        // Counting from 1 to n leaves the margin white. The predicate therefore gets bitmap
        // coordinates: the top left module is (1, 1) and the bottom right one (n, n).
        for (int y = 1; y <= n; ++y)
            for (int x = 1; x <= n; ++x)
                if (dark(x, y))
                    m_view.canvas2.setPixel(x, y, 0);
    }

    // Confirms the export into the user's folder under name; the drawing written there.
    std::string confirm(const std::string& name) {
        // A successful write hides the panel, so it is shown again for tests that confirm twice.
        m_view.exportPanelVisible = true;
        // The fake dialog takes its answer from this queue; with none queued the dialog counts as
        // cancelled.
        m_view.saveAnswers.push_back(m_files.path() + name);
        m_edition.WriteSvgFile();
        return fileText(m_files.path() + name);
    }
};

TEST(SvgDrawing, HeaderIs227BytesAndAnEmptyDrawing233) {
    EXPECT_EQ(header.size(), 227u);
    platform::Picture blank;
    ASSERT_TRUE(blank.createBlank(27, 27));
    // 27 is the side of the bitmap with its margin, not the 25 modules inside it.
    const std::string drawing = pixel::svgDrawing(blank, 27, pixel::ModuleShape::Square);
    EXPECT_EQ(drawing, header + "</svg>");
    // The closing tag adds 6 bytes to the 227 of the header, with no line end after it.
    EXPECT_EQ(drawing.size(), 233u);
}

TEST_F(SvgWriterTest, CornerModuleAsSquareAndAsCircle) {
    openWindow();
    setModuleBitmap(25, [](int x, int y) { return x == 1 && y == 1; });
    // A square's corner lies at ten times its bitmap pixel, so pixel (1, 1) gives 10, 10.
    EXPECT_EQ(confirm("square.svg"),
              header + "<rect x=\"10\" y=\"10\" width=\"10\" height=\"10\" fill=\"black\"/>\r\n</svg>");
    m_view.squareChecked = false;
    // A circle's centre lies at 10 (x + 1), 10 (y + 1): pixel (1, 1) gives 20, 20. The circle
    // spans 15 to 25 where the square spans 10 to 20, the same shift for every module.
    EXPECT_EQ(confirm("circle.svg"),
              header + "<circle cx=\"20\" cy=\"20\" r=\"5\" fill=\"black\"/>\r\n</svg>");
}

TEST_F(SvgWriterTest, TwentyFiveModulesInReadingOrderNotMirrored) {
    openWindow();
    // The top left module, a module in row 0 further right, and the bottom right module.
    setModuleBitmap(
        25, [](int x, int y) { return (x == 1 && y == 1) || (x == 20 && y == 1) || (x == 25 && y == 25); });
    // Pixel (20, 1) must give x 200 and y 10; swapped axes would give 10 and 200. Rows are the
    // outer order, so both modules of the first row come before (25, 25).
    EXPECT_EQ(confirm("squares.svg"),
              header + "<rect x=\"10\" y=\"10\" width=\"10\" height=\"10\" fill=\"black\"/>\r\n"
                       "<rect x=\"200\" y=\"10\" width=\"10\" height=\"10\" fill=\"black\"/>\r\n"
                       "<rect x=\"250\" y=\"250\" width=\"10\" height=\"10\" fill=\"black\"/>\r\n"
                       "</svg>");
    m_view.squareChecked = false;
    EXPECT_EQ(confirm("circles.svg"), header + "<circle cx=\"20\" cy=\"20\" r=\"5\" fill=\"black\"/>\r\n"
                                               "<circle cx=\"210\" cy=\"20\" r=\"5\" fill=\"black\"/>\r\n"
                                               "<circle cx=\"260\" cy=\"260\" r=\"5\" fill=\"black\"/>\r\n"
                                               "</svg>");
}

TEST_F(SvgWriterTest, FullyDarkTwentyFiveGivesOneLinePerModule) {
    openWindow();
    setModuleBitmap(25, [](int, int) { return true; });
    const std::string squares = confirm("all.svg");
    const std::string line = "<rect x=\"10\" y=\"10\" width=\"10\" height=\"10\" fill=\"black\"/>\r\n";
    // The first shape starts right at byte 227, directly after the header.
    EXPECT_EQ(squares.substr(227, line.size()), line);
    EXPECT_NE(squares.find("<rect x=\"250\" y=\"250\" "), std::string::npos);
    // x 0 would be a shape for margin column 0, and x 260 one for column 26. The second search
    // suits squares only, since a circle of column 25 has cx="260", which contains the same text.
    EXPECT_EQ(squares.find("x=\"0\""), std::string::npos);
    EXPECT_EQ(squares.find("x=\"260\""), std::string::npos);
    std::size_t lines = 0;
    // Stepping two bytes on moves past the CRLF just found, so each is counted once.
    for (std::size_t at = squares.find("\r\n"); at != std::string::npos; at = squares.find("\r\n", at + 2))
        ++lines;
    // Six line ends from the header and 25 × 25 = 625 from the modules; the closing tag has none.
    EXPECT_EQ(lines, 6u + 625u);
    EXPECT_EQ(squares.substr(squares.size() - 8), "\r\n</svg>");
}

TEST_F(SvgWriterTest, SuccessWaitsThenHidesThePanel) {
    openWindow();
    setModuleBitmap(25, [](int, int) { return false; });
    confirm("empty.svg");
    ASSERT_EQ(m_view.saveDialogs.size(), 1u);
    EXPECT_EQ(m_view.saveDialogs[0].dialog.title, "保存文件");
    EXPECT_EQ(m_view.saveDialogs[0].dialog.filter, "*.svg|*.svg");
    EXPECT_EQ(m_view.saveDialogs[0].dialog.defaultExtension, "*.svg");
    // The proposal comes from the picture path set at creation, "/bellorn.svg", less its folder
    // and last four bytes.
    EXPECT_EQ(m_view.saveDialogs[0].fileName, "bellorn");
    // The whole list is compared, so the order counts and opening the window must record no pause
    // of its own.
    EXPECT_EQ(m_pauses, (std::vector<int>{100, 200}));
    EXPECT_FALSE(m_view.exportPanelVisible);
}

TEST_F(SvgWriterTest, CancelWritesNothingAndKeepsThePanel) {
    openWindow();
    m_view.exportPanelVisible = true;
    // No answer is queued, which the fake dialog reports as a cancel.
    m_edition.WriteSvgFile();
    EXPECT_TRUE(m_view.exportPanelVisible);
    EXPECT_TRUE(m_pauses.empty());
    EXPECT_TRUE(m_files.entries().empty());
}

TEST_F(SvgWriterTest, FileNameWithChineseAndBlanks) {
    openWindow();
    setModuleBitmap(25, [](int x, int y) { return x == 1 && y == 1; });
    const std::string drawing = confirm("我的 二维码 图.svg");
    EXPECT_EQ(drawing,
              header + "<rect x=\"10\" y=\"10\" width=\"10\" height=\"10\" fill=\"black\"/>\r\n</svg>");
    // Exactly one entry: the name arrives unchanged and no working file stays beside it.
    EXPECT_EQ(m_files.entries(), std::vector<std::string>{"我的 二维码 图.svg"});
}

TEST_F(SvgWriterTest, UnwritableTargetIsReportedAndKeepsThePanelAndTheEarlierDrawing) {
    openWindow();
    setModuleBitmap(25, [](int, int) { return false; });
    m_view.exportPanelVisible = true;
    // The missing folder is not created on the way; the write has to fail.
    m_view.saveAnswers.push_back(m_files.path() + "no such folder/code.svg");
    m_edition.WriteSvgFile();
    EXPECT_EQ(m_view.messages, (std::vector<RecordedMessage>{{"导出失败！", 0, "提示"}}));
    EXPECT_TRUE(m_view.exportPanelVisible);
    // Over a folder of that name: the folder stays as it was.
    const std::string folder = m_files.path() + "taken.svg";
    std::filesystem::create_directory(folder);
    // The panel is still shown after the first failure, so the second attempt needs no setting up.
    m_view.saveAnswers.push_back(folder);
    m_edition.WriteSvgFile();
    EXPECT_EQ(m_view.messages.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(SvgWriterTest, ExistingDrawingIsReplacedWhole) {
    openWindow();
    // 5000 bytes are far more than the 233 of an empty drawing, so writing over the old file
    // without truncating it would leave a tail of x.
    ASSERT_TRUE(
        platform::writeFile(m_files.path() + "code.svg", platform::toByteBuffer(std::string(5000, 'x'))));
    setModuleBitmap(25, [](int, int) { return false; });
    EXPECT_EQ(confirm("code.svg"), header + "</svg>");
}

// One row: name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct NameCase {
    const char* name;
    std::string picturePath;
    std::string proposed;
};

class ProposedName : public SvgWriterTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ProposedName, LastPathItemLessFourBytes) {
    openWindow();
    // Set after openWindow, because creation writes its own start value into picturePath.
    m_globals.picturePath = GetParam().picturePath;
    // The dialog is cancelled for lack of an answer, but its proposed name has been recorded by
    // then.
    m_edition.WriteSvgFile();
    ASSERT_EQ(m_view.saveDialogs.size(), 1u);
    EXPECT_EQ(m_view.saveDialogs[0].fileName, GetParam().proposed);
}

// The cut is four bytes whatever the extension: "code.jpeg" has nine and keeps "code.", while
// ".jpg" has just four and leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, ProposedName,
    ::testing::Values(NameCase{"StartValue", "/bellorn.svg", "bellorn"},
                      NameCase{"ThreeLetterExtension", "/home/user/pictures/code.png", "code"},
                      NameCase{"FourLetterExtensionKeepsTheDot", "/home/user/code.jpeg", "code."},
                      NameCase{"ChineseName", "/home/user/二维码.jpg", "二维码"},
                      NameCase{"NoSlash", "code.bmp", "code"},
                      NameCase{"FourBytesOrFewerIsEmpty", "/home/user/.jpg", ""},
                      NameCase{"ScreenCapture", "/opt/bellorn/123456789.jpg", "123456789"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PixelEditionTest, RoundTripThroughARasterisedDrawingDecodesToTheText) {
    const std::string text = "https://example.com/round-trip";
    openWindow();
    importThroughDialog(writeSymbolFile("code.png", text, 3, 12));
    // Fills the module bitmap once; both rounds of the loop draw from it.
    m_edition.ExportVectorFile();
    ASSERT_EQ(m_view.confirmEnabled, true);
    for (const bool squares : {true, false}) {
        m_view.squareChecked = squares;
        const std::string svg = m_files.path() + (squares ? "squares.svg" : "circles.svg");
        m_view.saveAnswers.push_back(svg);
        m_edition.WriteSvgFile();
        // Drawn at 1.5 pixels a unit on white, softened a little as a printed copy is: the decode
        // library reads dots that only touch their neighbours once their edges are soft.
        QSvgRenderer renderer(QString::fromStdString(svg));
        ASSERT_TRUE(renderer.isValid());
        // The drawing has no view box of its own: 360 units hold it, circles included.
        renderer.setViewBox(QRectF(0, 0, 360, 360));
        // 540 pixels over 360 units give the 1.5. The fill is needed because the drawing has no
        // background of its own.
        QImage picture(540, 540, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(0, 0, 540, 540));
        // Painting must end before the picture is read for blurring.
        painter.end();
        const std::string png = writePicture("rendered.png", testsupport::blurred(picture, 2));
        const testsupport::DecodeOutcome outcome = testsupport::decodeFile(png);
        ASSERT_EQ(outcome.count, 1) << (squares ? "squares" : "circles");
        EXPECT_EQ(outcome.symbols[0].text, text);
    }
}

} // namespace
