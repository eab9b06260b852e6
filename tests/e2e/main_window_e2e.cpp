// The real program under Xvfb, driven with the pointer and the keyboard as a user drives it.

#include "decode_library_client.h"
#include "file_wait.h"
#include "fresh_home.h"
#include "main_window_form.h"
#include "menu_bar.h"
#include "platform/cp936_text.h"
#include "program_run.h"
#include "screen_wait.h"
#include "site_settings.h"
#include "symbol_fixtures.h"
#include "test_output.h"
#include "web_stub.h"
#include "x_client.h"
#include "x_server.h"
#include "xdotool.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using namespace e2e;
namespace form = main_window_form;

// Upper limits, not pauses: the waits for windows end as soon as the window is there, so a
// generous value costs time only when a test fails.
constexpr int windowTimeoutMs = 30000;
constexpr int dialogTimeoutMs = 10000;
constexpr int previewTimeoutMs = 30000;
constexpr int exportTimeoutMs = 30000;
// Bounds both the program's own exit after the menu command and, in TearDown, the wait for its
// remaining processes.
constexpr int exitTimeoutMs = 5000;
// The web view may take a while to come up on a screen without a GPU.
constexpr int webViewTimeoutMs = 60000;

// Drawn into the source picture and expected again, unchanged, from the exported JPG and TIF, so
// the comparison covers ASCII, Chinese characters and digits.
const std::string symbolText = "e2e 测试 0123456789";

// The about page as the maker's site serves it: code page 936 text that carries the marker.
std::string aboutPage() {
    return platform::utf8ToCp936UntilUnmappable(std::string(site_settings::aboutTextMarker)
                                                + "关于本程序：端到端测试的页面。\r\n联系：test@bellorn.example");
}

std::string instructionsPage() {
    return "<html><head><meta charset=\"utf-8\"><title>jcb</title></head>"
           "<body><h1>使用说明</h1><p>端到端测试的页面。</p></body></html>";
}

// The form gives control rectangles relative to an origin such as the client area's corner;
// pointer and screenshots need screen coordinates.
QRect areaAt(QPoint origin, QRect control) {
    return control.translated(origin);
}

QPoint centreOf(QPoint origin, QRect control) {
    return areaAt(origin, control).center();
}

// Dark modules on a light ground: what a symbol looks like in a picture box, and an empty
// light grey box does not.
bool showsSymbol(const QImage& box) {
    // Counts pixels with a grey value below 100. In a box of 200 x 200, 40000 pixels, the count
    // must lie between 8000 and 32000, so neither a blank box nor a solid dark one passes.
    qint64 dark = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            dark += qGray(box.pixel(x, y)) < 100;
    const double share = double(dark) / (double(box.width()) * box.height());
    return share > 0.2 && share < 0.8;
}

// Something is drawn: not a picture of one colour.
bool showsAnything(const QImage& area) {
    // The first pixel stands for the background, and a single pixel that differs from it is
    // enough.
    const QRgb first = area.pixel(0, 0);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixel(x, y) != first)
                return true;
    return false;
}

// Yellow text on the about window's dark green.
bool showsYellowText(const QImage& area) {
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb pixel = area.pixel(x, y);
            // Yellow (255, 255, 0) passes; white fails on its blue part and dark green on its red
            // part.
            if (qRed(pixel) > 180 && qGreen(pixel) > 180 && qBlue(pixel) < 120)
                return true;
        }
    return false;
}

// Runs the pdfinfo tool and reads the size from its report: "Page size: 283.46 x 283.46 pts" gives
// 283.46 by 283.46. A tool that is absent, fails or takes more than 10 s gives nothing, as does a
// report without such a line.
std::optional<QSizeF> pdfPageSizeInPoints(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(10000) || pdfinfo.exitStatus() != QProcess::NormalExit || pdfinfo.exitCode() != 0)
        return std::nullopt;
    const QString report = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")).match(report);
    if (!size.hasMatch())
        return std::nullopt;
    return QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
}

// Gives each test its own X server, home folder, web stub and running program. SetUp() starts the
// program and works out where its client area and first menu lie on the screen; the helpers then
// act on it with the pointer and keyboard, and TearDown() ends it and checks that no process
// remains. Helpers that contain ASSERT macros return only from themselves on failure, so a test
// has to wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
class MainProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_server.isRunning()) << "Xvfb did not start";
        // Watching starts before the program does, so no window it shows can be missed. The main
        // window is therefore noted too, and has to be discarded at the end of SetUp().
        ASSERT_TRUE(m_x.isConnected() && m_x.watchShownWindows()) << "no connection to " << qPrintable(m_server.display());
        ASSERT_TRUE(m_web.isRunning());
        ASSERT_TRUE(QFileInfo(builtProgramPath()).isExecutable()) << qPrintable(builtProgramPath()) << " is not built";
        ASSERT_TRUE(QDir(m_home.home()).mkpath(QStringLiteral("pictures")));
        ASSERT_TRUE(QDir(m_home.home()).mkpath(QStringLiteral("exports")));

        // Built from the inside out: the server's display first, then the home folder, then the
        // proxy, so that the program sees this screen and this web stub.
        const QProcessEnvironment environment =
            m_web.proxyEnvironment(m_home.environment(m_server.clientEnvironment()));
        m_program = std::make_unique<ProgramRun>(builtProgramPath(), QStringList{}, environment, m_home.home());
        ASSERT_TRUE(m_program->isRunning()) << "the program did not start";
        const auto window = m_hands.waitForWindow(QString::fromUtf8(form::caption), windowTimeoutMs);
        ASSERT_TRUE(window) << "no main window; the program said:\n" << qPrintable(m_program->output());
        m_mainWindow = *window;
        const auto frame = m_hands.geometry(m_mainWindow);
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->width(), form::clientWidth);
        // The client area is the lowest part of the window, below the menu bar; no banner is shown,
        // as the stand-in site offers none.
        ASSERT_GT(frame->height(), form::clientHeight) << "no menu bar above the client area";
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. A frame at y 0, 630
        // high, with a client area of 600 has its bottom at 629, so the client area starts at 629
        // + 1 - 600 = 30.
        m_client = QPoint(frame->x(), frame->bottom() + 1 - form::clientHeight);
        // Half the height above the client area is the middle of the menu bar: with 630 and 600,
        // 15 pixels below the top. The 15 pixels from the left are meant to fall on the first
        // menu's title.
        m_firstMenu = QPoint(frame->x() + 15, frame->y() + (frame->height() - form::clientHeight) / 2);
        // Only windows shown from now on count as the next ones: not the main window itself.
        while (m_x.nextShownWindow(QDeadlineTimer(0))) {
        }
    }

    void TearDown() override {
        // Has to come before the program is ended, since its windows leave the screen with it.
        if (HasFailure())
            keepPicture(m_server.screenshot(), QStringLiteral("screen-at-failure.png"));
        m_program.reset();
        // Helpers of the program (the web view's processes) end with it; a test that ends
        // without a clean exit leaves none behind either.
        const QDeadlineTimer deadline(exitTimeoutMs);
        while (!m_home.processesLivingHere().isEmpty() && !deadline.hasExpired())
            QThread::msleep(100);
        // Asked again after the loop, which may have ended through the deadline. What is still
        // there fails the test and is then killed, so it cannot go on running beside the next one.
        const QList<qint64> leftovers = m_home.processesLivingHere();
        EXPECT_TRUE(leftovers.isEmpty()) << leftovers.size() << " processes of the program outlived it";
        for (const qint64 pid : leftovers)
            ::kill(pid_t(pid), SIGKILL);
    }

    void choose(form::Menu menu, int item) {
        ASSERT_TRUE(chooseMenuItem(m_hands, m_program->pid(), m_mainWindow, m_firstMenu, int(menu), item))
            << "the menu did not open";
    }

    // A window of its own that the program shows next (a dialog, a secondary window).
    std::optional<WindowId> nextWindow(int timeoutMs) { return m_x.nextShownWindow(QDeadlineTimer(timeoutMs)); }

    // Types a path into the file name box of a file dialog, and accepts it.
    void typeIntoFileDialog(WindowId dialog, const QString& path) {
        ASSERT_TRUE(m_hands.waitForFocus(dialog, dialogTimeoutMs)) << "the dialog has no keyboard focus";
        // Clears whatever name the dialog proposes; otherwise the path would be added to it.
        ASSERT_TRUE(m_hands.keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
        ASSERT_TRUE(m_hands.type(path));
        // Gives the dialog a moment to take in the last key strokes before Return accepts the
        // name.
        QThread::msleep(300);
        ASSERT_TRUE(m_hands.keys({QStringLiteral("Return")}));
    }

    bool waitUntilGone(WindowId window, int timeoutMs) const {
        const QDeadlineTimer deadline(timeoutMs);
        // The windows are looked up at least once, even with a timeout of 0, and then about every
        // 100 ms.
        do {
            if (!m_hands.shownWindowsOf(m_program->pid()).contains(window))
                return true;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return false;
    }

    // Cut out of the whole screen, so anything that lies over the window is in the picture too. A
    // null image when the window's place cannot be read.
    QImage windowPicture(WindowId window) const {
        const auto frame = m_hands.geometry(window);
        return frame ? m_server.screenshot().copy(*frame) : QImage();
    }

    void exitThroughMenu() {
        choose(form::fileMenu, form::exitItem);
        // An empty result means that the program was still running at the time limit; that is
        // reported apart from an exit code other than 0.
        const std::optional<int> exitCode = m_program->waitForExit(exitTimeoutMs);
        ASSERT_TRUE(exitCode) << "the program did not end by itself; it said:\n" << qPrintable(m_program->output());
        EXPECT_EQ(*exitCode, 0);
    }

    // The order of these members matters: the X client and the hands take the server in their
    // initialisers, so it must be declared before them. Members are destroyed in reverse, so the
    // server also outlives its users.
    XServer m_server;
    XClient m_x{m_server};
    Xdotool m_hands{m_server};
    FreshHome m_home;
    WebStub m_web{{{"/qt/yz/gy.php", aboutPage()}, {"/jcb.php", instructionsPage()}}};
    std::unique_ptr<ProgramRun> m_program;
    WindowId m_mainWindow = 0;
    QPoint m_client;
    QPoint m_firstMenu;
};

// One kind of export. The typed and the written name differ where the program is expected to add
// the extension: "qr" becomes "qr.PDF", while "qr.jpg" stays as it is.
struct ExportCase {
    const char* name;
    QRect radioButton;
    const char* typedName;  // what the user types into the save dialog, in the exports folder
    const char* writtenName; // the file that export then writes
};

const ExportCase exportCases[] = {
    {"PDF, extension added", form::pdfButton, "qr", "qr.PDF"},
    {"JPG, own extension kept", form::jpgButton, "qr.jpg", "qr.jpg"},
    {"TIF, extension added", form::tifButton, "qr", "qr.TIF"},
};

void expectSymbolPicture(const QString& path) {
    QImageReader reader(path);
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << qPrintable(reader.errorString());
    // Qt keeps the resolution in whole dots per metre, so it has to be rounded: 350 dpi is about
    // 13779.5 per metre, and 13780 x 0.0254 = 350.01 gives 350 again.
    EXPECT_EQ(qRound(picture.dotsPerMeterX() * 0.0254), 350);
    EXPECT_EQ(qRound(picture.dotsPerMeterY() * 0.0254), 350);
    const testsupport::DecodeOutcome decoded = testsupport::decodeFile(path.toStdString());
    // Fatal, because the next line reads the first symbol and there must be one.
    ASSERT_EQ(decoded.count, 1);
    EXPECT_EQ(decoded.symbols[0].text, symbolText);
}

TEST_F(MainProgram, OpensASymbolStepsTheMaskExportsEveryKindAndExits) {
    const QString picturePath = m_home.filePath(QStringLiteral("pictures/symbol.png"));
    ASSERT_TRUE(testsupport::savePicture(
        testsupport::renderSymbol({symbolText, testsupport::SymbolEncoding::Text, 2, 0, 5, 6, 4}),
        picturePath.toStdString()));

    ASSERT_NO_FATAL_FAILURE(choose(form::fileMenu, form::openItem));
    const auto openDialog = nextWindow(dialogTimeoutMs);
    ASSERT_TRUE(openDialog) << "no open dialog";
    // A window is reported when it is mapped, which may be before its contents are drawn; the
    // pause is for the picture that is kept.
    QThread::msleep(500);
    EXPECT_TRUE(keepPicture(windowPicture(*openDialog), QStringLiteral("open-dialog.png")));
    ASSERT_NO_FATAL_FAILURE(typeIntoFileDialog(*openDialog, picturePath));
    // In screen coordinates, and used for every comparison of the preview below; it holds as long
    // as the main window does not move.
    const QRect previewArea = areaAt(m_client, form::previewPicture);
    ASSERT_TRUE(waitForScreen(m_server, previewArea, showsSymbol, previewTimeoutMs))
        << "no regenerated symbol; the program said:\n" << qPrintable(m_program->output());
    EXPECT_TRUE(showsSymbol(m_server.screenshot().copy(areaAt(m_client, form::sourcePicture))))
        << "no source symbol beside the regenerated one";
    // With the balloon that points at the mask stepper.
    QThread::msleep(500);
    EXPECT_TRUE(keepPicture(windowPicture(m_mainWindow), QStringLiteral("main-window-after-import.png")));

    // A click on a label sends the balloon away, which may lie over the preview.
    ASSERT_TRUE(m_hands.click(centreOf(m_client, form::levelLabel)));
    // This picture is the reference for both mask steps, so it must be taken after the balloon has
    // gone and the box has stopped changing.
    const auto preview = waitForSettledScreen(m_server, previewArea, showsSymbol, previewTimeoutMs);
    ASSERT_TRUE(preview);

    // The upper arrow takes the mask from 0 to 1, the lower one back to 0 and to the first preview.
    const QRect stepper = areaAt(m_client, form::maskStepper);
    // A quarter of the height from either end hits the middle of an arrow: for a stepper 20 high
    // with its top at 100, y is 105 for the upper arrow and 119 - 5 = 114 for the lower one.
    ASSERT_TRUE(m_hands.click(QPoint(stepper.center().x(), stepper.top() + stepper.height() / 4)));
    EXPECT_TRUE(waitForSettledScreen(
        m_server, previewArea,
        [&](const QImage& box) { return showsSymbol(box) && differingPixels(box, *preview) > 0; }, previewTimeoutMs))
        << "the preview did not change with the mask";
    ASSERT_TRUE(m_hands.click(QPoint(stepper.center().x(), stepper.bottom() - stepper.height() / 4)));
    // No pixel may differ, so stepping up and down again must bring back exactly the same drawing.
    EXPECT_TRUE(waitForSettledScreen(
        m_server, previewArea, [&](const QImage& box) { return differingPixels(box, *preview) == 0; },
        previewTimeoutMs))
        << "mask 0 again does not give the first preview again";

    for (const ExportCase& kind : exportCases) {
        SCOPED_TRACE(kind.name);
        const QString written = m_home.filePath(QStringLiteral("exports/") + QString::fromLatin1(kind.writtenName));
        // The wait below looks for this file, so one left from before must not be taken for the
        // new export.
        QFile::remove(written);
        ASSERT_TRUE(m_hands.click(centreOf(m_client, kind.radioButton)));
        ASSERT_TRUE(m_hands.click(centreOf(m_client, form::exportButton)));
        const auto saveDialog = nextWindow(dialogTimeoutMs);
        ASSERT_TRUE(saveDialog) << "no save dialog";
        ASSERT_NO_FATAL_FAILURE(typeIntoFileDialog(
            *saveDialog, m_home.filePath(QStringLiteral("exports/") + QString::fromLatin1(kind.typedName))));
        // Waits for the name the program should write, not the one typed; a missing or wrong
        // extension therefore ends in a timeout here.
        ASSERT_TRUE(waitForFinishedFile(written, exportTimeoutMs))
            << qPrintable(written) << " was not written; the program said:\n" << qPrintable(m_program->output());
        EXPECT_TRUE(keepFile(written));
        // The comparison is case-sensitive and matches the written name "qr.PDF"; the other two
        // kinds are read back as pictures.
        if (written.endsWith(QLatin1String(".PDF"))) {
            const auto page = pdfPageSizeInPoints(written);
            ASSERT_TRUE(page) << "pdfinfo cannot read " << qPrintable(written);
            // 10 cm, within 0.2 mm.
            EXPECT_NEAR(page->width(), 100.0 / 25.4 * 72.0, 0.2 / 25.4 * 72.0);
            EXPECT_NEAR(page->height(), 100.0 / 25.4 * 72.0, 0.2 / 25.4 * 72.0);
        } else {
            expectSymbolPicture(written);
        }
    }

    ASSERT_NO_FATAL_FAILURE(exitThroughMenu());
}

TEST_F(MainProgram, ShowsTheAboutAndInstructionsWindowsAndExits) {
    ASSERT_NO_FATAL_FAILURE(choose(form::helpMenu, form::aboutItem));
    const auto about = m_hands.waitForWindow(QString::fromUtf8(form::aboutCaption), windowTimeoutMs);
    ASSERT_TRUE(about) << "no about window; the program said:\n" << qPrintable(m_program->output());
    const auto aboutFrame = m_hands.geometry(*about);
    ASSERT_TRUE(aboutFrame);
    EXPECT_EQ(aboutFrame->size(), QSize(600, 360));
    // The text box is given relative to the window, so the window's corner is added to find it on
    // the screen.
    EXPECT_TRUE(waitForScreen(m_server, form::aboutTextBox.translated(aboutFrame->topLeft()), showsYellowText,
                              windowTimeoutMs))
        << "no text in the about window";
    EXPECT_TRUE(keepPicture(windowPicture(*about), QStringLiteral("about-window.png")));
    // Read only after the wait for the text, by which time the request should have come in. The
    // list is a copy and has to be fetched anew for the second window.
    std::vector<std::string> asked = m_web.requestedPaths();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "/qt/yz/gy.php"), asked.end()) << "the about text was not asked for";
    ASSERT_TRUE(m_x.requestClose(*about));
    // requestClose() only tells that the message was delivered; whether the program acted on it
    // shows when the window is gone.
    ASSERT_TRUE(waitUntilGone(*about, dialogTimeoutMs)) << "the about window did not close";

    ASSERT_NO_FATAL_FAILURE(choose(form::helpMenu, form::instructionsItem));
    const auto instructions = m_hands.waitForWindow(QString::fromUtf8(form::instructionsCaption), webViewTimeoutMs);
    ASSERT_TRUE(instructions) << "no instructions window; the program said:\n" << qPrintable(m_program->output());
    const auto instructionsFrame = m_hands.geometry(*instructions);
    ASSERT_TRUE(instructionsFrame);
    EXPECT_EQ(instructionsFrame->size(), QSize(960, 650));
    // Any second colour will do, as the look of the page depends on the web view. That the right
    // page was asked for is checked through the stub's list of paths.
    EXPECT_TRUE(waitForScreen(m_server, form::instructionsView.translated(instructionsFrame->topLeft()),
                              showsAnything, webViewTimeoutMs))
        << "the web view shows nothing";
    // The page has time to be drawn.
    QThread::msleep(2000);
    EXPECT_TRUE(keepPicture(windowPicture(*instructions), QStringLiteral("instructions-window.png")));
    asked = m_web.requestedPaths();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "/jcb.php"), asked.end()) << "the instructions page was not asked for";

    // The window is modal: the main window's menus do not open meanwhile.
    const QList<WindowId> shown = m_hands.shownWindowsOf(m_program->pid());
    // An opened menu would be a further shown window of the program, so the list from before the
    // click must be the same one second after it.
    ASSERT_TRUE(m_hands.click(m_firstMenu));
    QThread::msleep(1000);
    EXPECT_EQ(m_hands.shownWindowsOf(m_program->pid()), shown) << "a menu opened under the modal window";

    // The modal window has to be gone before the exit command, as the menu bar does not respond
    // while it is open.
    ASSERT_TRUE(m_x.requestClose(*instructions));
    ASSERT_TRUE(waitUntilGone(*instructions, dialogTimeoutMs)) << "the instructions window did not close";
    ASSERT_NO_FATAL_FAILURE(exitThroughMenu());
}

} // namespace
