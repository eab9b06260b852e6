// The pixel window driven by the user's events into the real pixel edition, on the offscreen
// platform: what the window shows after its creation, the location, the keys and the size switch.
#include "build_paths.h"
#include "pixel/pixel_edition.h"
#include "pixel/window/edition_events.h"
#include "pixel/window/pixel_window.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Joins window, globals, edition and event adapter, and runs the creation step by hand before
// showing the window. The members depend on their order: the edition is given the window and the
// globals, the adapter the edition, so each is built after what it refers to and destroyed before
// it.
class WindowWithEdition : public ::testing::Test {
  protected:
    WindowWithEdition() {
        window.connectEvents(events);
        events.OnPixelWindowCreated();
        window.show();
    }

    QWidget* control(const char* name) { return window.findChild<QWidget*>(QString::fromUtf8(name)); }
    QImage shown() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    int endProcessCalls = 0;
    pixelwindow::PixelWindow window{{QStringLiteral("http://www.bellorn.example"),
                                     [this] { ++endProcessCalls; }, [](QWidget*, const QString&) {}}};
    pixel::PixelGlobals globals;
    int pausedMilliseconds = 0;
    pixel::PixelEdition edition{window,
                                globals,
                                {testsupport::binaryDirectory,
                                 std::string(testsupport::binaryDirectory) + "/", "www.bellorn.example",
                                 "http://www.bellorn.example"},
                                [this](int milliseconds) { pausedMilliseconds += milliseconds; },
                                [](const std::string&) { return false; }};
    pixelwindow::EditionEvents events{edition};
};

bool isMagenta(QColor colour) {
    return colour == QColor(255, 0, 255);
}

// Down the first module row of the picture at (20, 65): which of the vertical lines 1..modules+1
// are magenta.
std::vector<int> magentaColumns(const QImage& window, int modules) {
    // Reads at y 70, midway between the horizontal lines at 65 and 75, whose own magenta could
    // otherwise be taken for a column. 25 modules have 26 lines, hence the + 1.
    std::vector<int> lines;
    for (int line = 1; line <= modules + 1; ++line)
        if (isMagenta(window.pixelColor(20 + 10 * (line - 1), 65 + 5)))
            lines.push_back(line);
    return lines;
}

TEST_F(WindowWithEdition, OpensWithTheSampleSymbolUnderA25ModuleGrid) {
    // The box has grown from its first 125 to 25 modules of 10 pixels.
    EXPECT_EQ(control("图片框1")->geometry(), QRect(20, 65, 250, 250));
    EXPECT_EQ(magentaColumns(shown(), 25), (std::vector<int>{7, 8, 19, 20}));
    EXPECT_TRUE(window.acceptDrops());
    EXPECT_EQ(globals.maxModuleCount, 65);
}

TEST_F(WindowWithEdition, ADoubleClickLocatesTheSampleSymbol) {
    // A wrong count is set first, so the 25 found afterwards must come from the location.
    window.setModuleCountText("40");
    QTest::mouseDClick(control("编辑框1")->findChild<QLineEdit*>(), Qt::LeftButton);
    EXPECT_EQ(window.moduleCountText(), "25");
    // The box must be usable again once the location has ended.
    EXPECT_TRUE(control("编辑框1")->isEnabled());
    EXPECT_GT(pausedMilliseconds, 0);
    EXPECT_EQ(control("图片框1")->size(), QSize(250, 250));
    EXPECT_EQ(magentaColumns(shown(), 25), (std::vector<int>{7, 8, 19, 20}));
}

TEST_F(WindowWithEdition, CtrlAndKeypadPlusStepsByFive) {
    auto* box = window.findChild<QAbstractSpinBox*>(QStringLiteral("编辑框1"));
    QTest::keyClick(box, Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier);
    // Ctrl with keypad plus goes from 25 to 30 and the picture follows at 10 pixels a module; the
    // plain main minus then takes off one, giving 29.
    EXPECT_EQ(window.moduleCountText(), "30");
    EXPECT_EQ(control("图片框1")->size(), QSize(300, 300));
    QTest::keyClick(box, Qt::Key_Minus);
    EXPECT_EQ(window.moduleCountText(), "29");
}

TEST_F(WindowWithEdition, TheSizeSwitchMovesTheTitleButtonsAndComesBackTo25) {
    QTest::mouseClick(control("选择框2"), Qt::LeftButton);
    EXPECT_EQ(window.size(), QSize(950, 965));
    EXPECT_EQ(control("图形按钮2")->x(), 867);
    EXPECT_EQ(control("图形按钮1")->x(), 895);
    // The larger window allows more modules: 89, against 65 in the small one.
    EXPECT_EQ(globals.maxModuleCount, 89);

    // With 40 in the box, the 25 seen after switching back shows that the switch itself resets the
    // count.
    window.setModuleCountText("40");
    QTest::mouseClick(control("选择框2"), Qt::LeftButton);
    EXPECT_EQ(window.size(), QSize(730, 725));
    EXPECT_EQ(control("图形按钮2")->x(), 647);
    EXPECT_EQ(control("图形按钮1")->x(), 675);
    EXPECT_EQ(window.moduleCountText(), "25");
    EXPECT_EQ(control("图片框1")->size(), QSize(250, 250)); // not applied yet
}

TEST_F(WindowWithEdition, TheTitleBarButtonsMinimiseAndEndTheProgram) {
    QTest::mouseClick(control("图形按钮2"), Qt::LeftButton);
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMinimized));
    EXPECT_EQ(endProcessCalls, 0);
    // QTest delivers the click to the widget directly, so it works although the window is
    // minimised. The end of the process is only counted here.
    QTest::mouseClick(control("图形按钮1"), Qt::LeftButton);
    EXPECT_EQ(endProcessCalls, 1);
}

} // namespace
