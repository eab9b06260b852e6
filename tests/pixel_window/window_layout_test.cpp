/*
 * Checks the window as it opens: place, size, visibility, parent and text of its controls, the
 * start values its getters return, and what the export panel covers. Two tables hold the expected
 * places and texts, and the tests look each control up by its object name. Most of it needs no
 * input, since a freshly built window already has the state in question.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// Left and top count from the parent's corner, so a row for a control in the export panel is
// relative to that panel.
struct Place {
    const char* name;
    int left, top, width, height;
    bool visibleToWindow; // shown at start, inside its parent
};

// Where every control stands when the window opens; the export panel's children inside it.
const Place places[] = {
    {"标签3", 0, 0, 1000, 23, true},         {"图形按钮2", 647, 0, 28, 21, true},
    {"图形按钮1", 675, 0, 49, 21, true},     {"超级按钮1", 17, 37, 62, 24, true},
    {"编辑框1", 101, 38, 33, 22, true},      {"超级按钮3", 166, 37, 83, 24, true},
    {"选择框2", 264, 38, 116, 24, true},     {"选择框1", 399, 39, 94, 24, true},
    {"超级按钮2", 506, 37, 83, 24, true},    {"图片框1", 20, 65, 125, 125, true},
    {"画板1", 20, 65, 272, 272, false},      {"外形框1", 20, 65, 1, 125, false},
    {"外形框2", 20, 65, 125, 1, false},      {"画板2", 685, 486, 25, 25, false},
    {"图片框4", 0, 0, 1000, 1000, false},    {"标签2", 66, 106, 100, 16, true},
    {"编辑框2", 66, 122, 613, 56, true},     {"标签1", 83, 200, 571, 19, true},
    {"单选框直", 251, 237, 56, 24, true},    {"单选框圆", 427, 237, 56, 24, true},
    {"图片框5", 219, 269, 120, 120, true},   {"图片框6", 395, 269, 120, 120, true},
    {"超级按钮12", 219, 408, 120, 32, true}, {"超级按钮11", 395, 408, 120, 32, true},
};

// Texts are compared whole, so a leading blank belongs to them: 标签3 has one, the window title with
// the same word has none.
struct Caption {
    const char* name;
    const char* text;
};

const Caption captions[] = {
    {"标签3", " bellornTarnwell"},  {"超级按钮1", "导入图片"},
    {"超级按钮3", "导出矢量文件"},  {"选择框2", "切换大尺寸窗口"},
    {"选择框1", "自动切白边"},      {"超级按钮2", "使用说明"},
    {"标签2", " 二维码数据信息："}, {"标签1", "交换导出SVG文件 SVG格式用 CDR 或 AI直接打开即可，是矢量图。"},
    {"单选框直", "直角"},           {"单选框圆", "圆角"},
    {"超级按钮12", "取消"},         {"超级按钮11", "确定导出"},
};

// QLabel and QAbstractButton share no base with a text, so each is tried in turn; any other widget
// gives an empty string, which fails against the captions.
QString textOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return {};
}

using WindowLayout = WindowFixture;

TEST_F(WindowLayout, IsTheBorderlessWindowAtItsStoredPlace) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("bellornTarnwell"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Without a frame the geometry is also the outer rectangle, so windowPosition gives the same
    // 50, 50.
    EXPECT_EQ(window.geometry(), QRect(50, 50, 730, 725));
    EXPECT_EQ(window.windowPosition().x, 50);
    EXPECT_EQ(window.windowPosition().y, 50);
}

TEST_F(WindowLayout, EveryControlStandsAtItsPlace) {
    window.show();
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        QWidget* widget = control(place.name);
        // Stops the test here, as the next lines use the pointer.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), QRect(place.left, place.top, place.width, place.height));
        // Asks whether the widget would show if its parent did. That is why the panel's children
        // are true in the table although the panel 图片框4 is itself hidden at the start.
        EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), place.visibleToWindow);
    }
}

TEST_F(WindowLayout, TheExportPanelHoldsItsNineControls) {
    // Being its children, they are shown, hidden and moved together with the panel.
    QWidget* panel = control("图片框4");
    for (const char* name : {"标签2", "编辑框2", "标签1", "单选框直", "单选框圆", "图片框5", "图片框6",
                             "超级按钮12", "超级按钮11"})
        EXPECT_EQ(control(name)->parentWidget(), panel) << name;
}

TEST_F(WindowLayout, ControlsCarryTheirTexts) {
    for (const Caption& caption : captions)
        EXPECT_EQ(textOf(control(caption.name)), QString::fromUtf8(caption.text)) << caption.name;
}

TEST_F(WindowLayout, StartState) {
    EXPECT_EQ(window.moduleCountText(), "25");
    EXPECT_TRUE(window.isTrimChecked());
    EXPECT_FALSE(window.isLargeWindowChecked());
    EXPECT_TRUE(window.isSquareChecked());
    EXPECT_FALSE(window.isExportPanelVisible());
    EXPECT_EQ(window.dataText(), "http://www.bellorn.example");
    // The timer object exists from the start but runs only once an interval is set.
    EXPECT_FALSE(control<QTimer>("时钟1")->isActive());
    EXPECT_NE(control<QObject>("拖放对象1"), nullptr);
    EXPECT_FALSE(window.acceptDrops()); // until the window's creation registers it
    EXPECT_EQ(window.captureCanvas().width(), 272);
    EXPECT_FALSE(window.captureCanvas().isVisible());
    EXPECT_EQ(window.moduleBitmapCanvas().width(), 25);
    // A pixel is read as a plain RGB number with no alpha, so white is 0xFFFFFF; the bitmap canvas
    // opens 25 wide with its corner white.
    EXPECT_EQ(window.moduleBitmapCanvas().pixel(0, 0), 0xFFFFFFu);
}

TEST_F(WindowLayout, TheLineTemplatesAreHiddenLinesAtThePictureCorner) {
    // Both templates start at 20, 65, the corner of 图片框1, and are as long as its 125 pixels; the
    // vertical one is 1 wide, the horizontal one 1 high.
    const pixel::GridLine vertical = window.verticalLineTemplate();
    const pixel::GridLine horizontal = window.horizontalLineTemplate();
    EXPECT_EQ((std::array{vertical.left, vertical.top, vertical.width, vertical.height}),
              (std::array{20, 65, 1, 125}));
    EXPECT_EQ((std::array{horizontal.left, horizontal.top, horizontal.width, horizontal.height}),
              (std::array{20, 65, 125, 1}));
    EXPECT_FALSE(vertical.visible);
    // Unmarked lines stand apart from the magenta of the marked ones, and from black and white.
    for (std::uint32_t colour : {0xFF00FFu, 0x000000u, 0xFFFFFFu})
        EXPECT_NE(vertical.colour, colour);
    // The grid tests take the plain colour from the vertical template for rows as well, which
    // holds only while both agree.
    EXPECT_EQ(vertical.colour, horizontal.colour);
}

TEST_F(WindowLayout, ExportPanelCoversTheControlsButNotTheTitleBar) {
    window.show();
    window.setExportPanelVisible(true);
    EXPECT_TRUE(window.isExportPanelVisible());
    // childAt gives the topmost visible child at a point. 30, 45 lies in 超级按钮1 (17 to 78 across,
    // 37 to 60 down) and on no child of the panel, so the panel itself must answer.
    EXPECT_EQ(window.childAt(30, 45)->objectName(), QStringLiteral("图片框4")); // over 超级按钮1
    // The panel spans 1000 by 1000 from 0, 0 and so reaches under the title bar too; only the
    // stacking order keeps this button on top.
    EXPECT_EQ(window.childAt(700, 10)->objectName(), QStringLiteral("图形按钮1"));
    window.setExportPanelVisible(false);
    EXPECT_EQ(window.childAt(30, 45)->objectName(), QStringLiteral("超级按钮1"));
}

} // namespace
