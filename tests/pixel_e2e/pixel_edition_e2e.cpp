// The pixel edition of the real program under Xvfb, opened from the main menu and driven with
// the pointer and the keyboard as a user drives it.

#include "decode_library_client.h"
#include "file_wait.h"
#include "fresh_home.h"
#include "menu_bar.h"
#include "pixel_window_form.h"
#include "program_run.h"
#include "screen_wait.h"
#include "symbol_fixtures.h"
#include "test_output.h"
#include "x_client.h"
#include "x_server.h"
#include "xdotool.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>

namespace {

using namespace e2e;
namespace form = pixel_window_form;

constexpr int windowTimeoutMs = 30000;
constexpr int dialogTimeoutMs = 10000;
constexpr int locationTimeoutMs = 30000;
constexpr int exportTimeoutMs = 30000;
constexpr int exitTimeoutMs = 5000;
// Main window: its caption, and where its first menu and the pixel edition's item lie.
constexpr char mainCaption[] = "bellornQuillmere3.2";
constexpr int pixelMenu = 1;
constexpr int openPixelEditionItem = 0;

// A version 3 symbol: 29 modules.
const testsupport::SymbolRecipe sourceSymbol{
    "像素版 e2e 29", testsupport::SymbolEncoding::Text, 1, 3, -1, 6, 4};
constexpr int sourceModules = 29;

bool isOneColour(const QImage& area) {
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixel(x, y) != area.pixel(0, 0))
                return false;
    return true;
}

bool isMagenta(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) > 200;
}

// The picture box of a grid of modules modules from its corner: the magenta lines 7, 8,
// modules - 6 and modules - 5 down the first module row, and the grid's last line just past
// the box.
bool showsGridOf(const QImage& window, int modules) {
    const int y = form::pictureCorner.y() + 5;
    for (int line : {7, 8, modules - 6, modules - 5})
        if (!isMagenta(window.pixel(form::pictureCorner.x() + 10 * (line - 1), y)))
            return false;
    for (int line : {6, 9, modules - 7, modules - 4})
        if (isMagenta(window.pixel(form::pictureCorner.x() + 10 * (line - 1), y)))
            return false;
    // Line modules + 1 stands just right of the picture; nothing of the grid lies beyond it.
    const QRgb last = window.pixel(form::pictureCorner.x() + 10 * modules, y);
    const QRgb beyond = window.pixel(form::pictureCorner.x() + 10 * modules + 10, y);
    return qBlue(last) > 200 && qRed(last) < 120 && last != beyond;
}

// The dark modules of a rendered symbol, (column, row) from its top left.
std::set<std::pair<int, int>> darkModules(const QImage& symbol, const testsupport::SymbolRecipe& recipe,
                                          int modules) {
    std::set<std::pair<int, int>> dark;
    for (int row = 0; row < modules; ++row)
        for (int column = 0; column < modules; ++column) {
            const int x = (recipe.quietZone + column) * recipe.moduleSize + recipe.moduleSize / 2;
            const int y = (recipe.quietZone + row) * recipe.moduleSize + recipe.moduleSize / 2;
            if (qGray(symbol.pixel(x, y)) < 128)
                dark.insert({column, row});
        }
    return dark;
}

// The modules that the drawing's circles stand for: a circle of module bitmap pixel (x, y)
// lies at 10 (x + 1), 10 (y + 1), and the bitmap has a margin of one pixel.
std::set<std::pair<int, int>> circleModules(const QString& svg, int* circles) {
    std::set<std::pair<int, int>> modules;
    const QRegularExpression circle(
        QStringLiteral(R"re(<circle cx="(\d+)" cy="(\d+)" r="5" fill="black"/>)re"));
    *circles = 0;
    for (auto match = circle.globalMatch(svg); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        ++*circles;
        modules.insert({found.captured(1).toInt() / 10 - 2, found.captured(2).toInt() / 10 - 2});
    }
    return modules;
}

// The drawing of modules modules rasterised on white at ten pixels a module, with a quiet zone
// around it, and softened a little as a camera sees a print. The drawing has no view box of its
// own: its shapes lie within 10 (modules + 2) units from the origin. (The decode library does
// not read sharp round modules: it sees dots, not modules.)
QImage rasterised(const QString& path, int modules) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const int units = 10 * (modules + 6);
    renderer.setViewBox(QRectF(-20, -20, units, units));
    QImage picture(units, units, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return testsupport::blurred(picture, 3);
}

class PixelEdition : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_server.isRunning()) << "Xvfb did not start";
        ASSERT_TRUE(m_x.isConnected() && m_x.watchShownWindows());
        ASSERT_TRUE(QFileInfo(builtProgramPath()).isExecutable()) << qPrintable(builtProgramPath()) << " is not built";
        ASSERT_TRUE(QDir(m_home.home()).mkpath(QStringLiteral("pictures")));
        ASSERT_TRUE(QDir(m_home.home()).mkpath(QStringLiteral("exports")));

        m_program = std::make_unique<ProgramRun>(
            builtProgramPath(), QStringList{}, m_home.environment(m_server.clientEnvironment()), m_home.home());
        ASSERT_TRUE(m_program->isRunning()) << "the program did not start";
        const auto mainWindow = m_hands.waitForWindow(QString::fromUtf8(mainCaption), windowTimeoutMs);
        ASSERT_TRUE(mainWindow) << "no main window; the program said:\n" << qPrintable(m_program->output());
        const auto frame = m_hands.geometry(*mainWindow);
        ASSERT_TRUE(frame);
        // The first menu of the menu bar, above the 342 pixels high client area.
        const QPoint firstMenu(frame->x() + 15, frame->y() + (frame->height() - 342) / 2);

        ASSERT_TRUE(chooseMenuItem(m_hands, m_program->pid(), *mainWindow, firstMenu, pixelMenu,
                                   openPixelEditionItem));
        const auto pixelWindow = m_hands.waitForWindow(QString::fromUtf8(form::caption), windowTimeoutMs);
        ASSERT_TRUE(pixelWindow) << "no pixel window; the program said:\n" << qPrintable(m_program->output());
        m_window = *pixelWindow;
        EXPECT_EQ(m_hands.geometry(m_window), form::normalWindow);
        EXPECT_FALSE(m_hands.shownWindowsOf(m_program->pid()).contains(*mainWindow))
            << "the main window is still shown";
        while (m_x.nextShownWindow(QDeadlineTimer(0))) {
        }
    }

    void TearDown() override {
        if (m_program && m_program->isRunning())
            m_program.reset();
    }

    QPoint at(QRect control) const { return control.center() + form::normalWindow.topLeft(); }

    QImage windowPicture() const {
        const auto frame = m_hands.geometry(m_window);
        return frame ? m_server.screenshot().copy(*frame) : QImage();
    }

    WindowId nextWindow(int timeoutMs) {
        const auto window = m_x.nextShownWindow(QDeadlineTimer(timeoutMs));
        EXPECT_TRUE(window) << "no window shown within " << timeoutMs << " ms";
        return window.value_or(0);
    }

    // Types a path into the file name box of a file dialog, and accepts it.
    void typeIntoFileDialog(WindowId dialog, const QString& path) {
        ASSERT_TRUE(m_hands.waitForFocus(dialog, dialogTimeoutMs)) << "the dialog has no keyboard focus";
        ASSERT_TRUE(m_hands.keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
        ASSERT_TRUE(m_hands.type(path));
        QThread::msleep(300);
        ASSERT_TRUE(m_hands.keys({QStringLiteral("Return")}));
    }

    std::optional<QSize> waitForWindowSize(QSize size) const {
        const QDeadlineTimer deadline(dialogTimeoutMs);
        do {
            const auto frame = m_hands.geometry(m_window);
            if (frame && frame->size() == size)
                return size;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return std::nullopt;
    }

    void expectExit(int code) {
        const std::optional<int> exitCode = m_program->waitForExit(exitTimeoutMs);
        ASSERT_TRUE(exitCode) << "the program did not end by itself; it said:\n"
                              << qPrintable(m_program->output());
        EXPECT_EQ(*exitCode, code);
    }

    XServer m_server;
    XClient m_x{m_server};
    Xdotool m_hands{m_server};
    FreshHome m_home;
    std::unique_ptr<ProgramRun> m_program;
    WindowId m_window = 0;
};

TEST_F(PixelEdition, LocatesExportsRoundModulesSwitchesSizeAndCloses) {
    const QImage symbol = testsupport::renderSymbol(sourceSymbol);
    ASSERT_FALSE(symbol.isNull());
    const QString picturePath = m_home.filePath(QStringLiteral("pictures/symbol.jpg"));
    ASSERT_TRUE(testsupport::savePicture(symbol, picturePath.toStdString(), 95));

    // Import through the dialog with trimming on: the location that follows ends at 29.
    ASSERT_TRUE(m_hands.click(at(form::importButton)));
    typeIntoFileDialog(nextWindow(dialogTimeoutMs), picturePath);
    const QRect windowArea(form::normalWindow.topLeft(), form::normalWindow.size());
    const auto located = waitForScreen(
        m_server, windowArea, [](const QImage& window) { return showsGridOf(window, sourceModules); },
        locationTimeoutMs);
    ASSERT_TRUE(located) << "the grid does not show 29 modules; the program said:\n"
                         << qPrintable(m_program->output());
    EXPECT_TRUE(keepPicture(*located, QStringLiteral("pixel-window-after-location.png")));

    // Export: the check passes, so no message comes, and the panel shows its previews.
    ASSERT_TRUE(m_hands.click(at(form::exportButton)));
    const auto panel = waitForScreen(
        m_server, windowArea,
        [](const QImage& window) {
            return qGray(window.pixel(form::squarePreview.center())) < 100 ||
                   qGray(window.pixel(form::squarePreview.topLeft() + QPoint(12, 12))) < 100;
        },
        exportTimeoutMs);
    ASSERT_TRUE(panel) << "no export panel";
    EXPECT_FALSE(m_x.nextShownWindow(QDeadlineTimer(1500))) << "a message came: the conversion check failed";
    EXPECT_TRUE(keepPicture(m_server.screenshot().copy(windowArea), QStringLiteral("export-panel.png")));

    ASSERT_TRUE(m_hands.click(at(form::roundButton)));
    ASSERT_TRUE(m_hands.click(at(form::confirmButton)));
    const WindowId saveDialog = nextWindow(dialogTimeoutMs);
    const QString drawing = m_home.filePath(QStringLiteral("exports/drawing.svg"));
    typeIntoFileDialog(saveDialog, m_home.filePath(QStringLiteral("exports/drawing")));
    ASSERT_TRUE(waitForFinishedFile(drawing, exportTimeoutMs)) << "no drawing written; the program said:\n"
                                                               << qPrintable(m_program->output());

    QFile::remove(testOutputPath(QStringLiteral("drawing.svg")));
    EXPECT_TRUE(QFile::copy(drawing, testOutputPath(QStringLiteral("drawing.svg"))));
    QFile file(drawing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromLatin1(file.readAll());
    int circles = 0;
    const std::set<std::pair<int, int>> drawn = circleModules(svg, &circles);
    const std::set<std::pair<int, int>> source = darkModules(symbol, sourceSymbol, sourceModules);
    EXPECT_EQ(circles, int(source.size())) << "one circle per dark module";
    EXPECT_EQ(drawn, source);
    EXPECT_EQ(svg.count(QStringLiteral("<rect")), 0);
    const QImage picture = rasterised(drawing, sourceModules);
    ASSERT_FALSE(picture.isNull()) << "the drawing is no SVG";
    const QString rasterPath = testOutputPath(QStringLiteral("drawing-rasterised.png"));
    ASSERT_TRUE(picture.save(rasterPath));
    const testsupport::DecodeOutcome decoded = testsupport::decodeFile(rasterPath.toStdString());
    ASSERT_EQ(decoded.count, 1);
    EXPECT_EQ(decoded.symbols[0].text, sourceSymbol.data);

    // The panel goes once the drawing is written; then the window's own controls are back.
    const auto controlsBack = waitForScreen(
        m_server, form::exportButton.translated(form::normalWindow.topLeft()),
        [](const QImage& button) { return !isOneColour(button); }, exportTimeoutMs);
    ASSERT_TRUE(controlsBack) << "the export panel stays";

    // The large window and back.
    ASSERT_TRUE(m_hands.click(at(form::largeWindowBox)));
    ASSERT_TRUE(waitForWindowSize(form::largeSize)) << "the window did not grow";
    QThread::msleep(300);
    EXPECT_TRUE(keepPicture(windowPicture(), QStringLiteral("large-window.png")));
    // A little beside the first click: a move to where the pointer already is never ends.
    ASSERT_TRUE(m_hands.click(at(form::largeWindowBox) + QPoint(8, 0)));
    ASSERT_TRUE(waitForWindowSize(form::normalWindow.size())) << "the window did not shrink back";

    ASSERT_TRUE(m_hands.click(at(form::closeButton)));
    expectExit(0);
}

TEST_F(PixelEdition, ACloseFromOutsideEndsTheProgram) {
    ASSERT_TRUE(m_x.requestClose(m_window));
    expectExit(0);
}

} // namespace
