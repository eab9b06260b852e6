/*
 * Checks what the window paints and gives back: the picture box, the grid above it, screen
 * captures, canvases, the data text and the window's own size and focus. Pictures go in as encoded
 * bytes and come out as grabbed or captured images, which are compared pixel by pixel or at chosen
 * points. Positions are in window coordinates, with the picture's corner at 20, 65; captures add
 * the window's position on the screen.
 */
#include "pixel/box_picture.h"
#include "pixel/window/artwork.h"
#include "pixel/window/grid_overlay.h"
#include "window_fixture.h"

#include <QBuffer>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using WindowView = WindowFixture;

// Gives the bytes of a picture file, the form setPicture takes. Tests use PNG and BMP, which keep
// each pixel, so exact comparison stays possible.
platform::ByteBuffer encoded(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    picture.save(&device, format);
    return platform::ByteBuffer(bytes.begin(), bytes.end());
}

// Draws the widget with its children into an image. The fixed format matters because QImage's ==
// also compares formats.
QImage rendered(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The lines of a 25-module grid as the logic lays them: 26 each way from (20, 65), 250 long,
// lines 7, 8, 19 and 20 magenta.
void layGrid(pixel::GridSlots& columns, pixel::GridSlots& rows, std::uint32_t plain) {
    for (int i = 1; i <= 26; ++i) {
        const std::uint32_t colour = (i == 7 || i == 8 || i == 19 || i == 20) ? 0xFF00FFu : plain;
        columns[i - 1] = pixel::GridLine{20 + 10 * (i - 1), 65, 1, 250, colour, true};
        rows[i - 1] = pixel::GridLine{20, 65 + 10 * (i - 1), 250, 1, colour, true};
    }
}

TEST_F(WindowView, TheGridIsDrawnOverThePictureWhereItsLinesLie) {
    window.show();
    // 25 modules of 10 pixels each, matching the grid's spacing.
    window.setPictureBoxSize(250, 250);
    pixel::GridSlots columns, rows;
    layGrid(columns, rows, window.verticalLineTemplate().colour);
    window.showGrid(columns, rows);

    const QImage shot = rendered(window);
    const QColor magenta(255, 0, 255);
    EXPECT_EQ(shot.pixelColor(20 + 60, 200), magenta);  // vertical line 7
    EXPECT_EQ(shot.pixelColor(20 + 190, 200), magenta); // vertical line 20
    EXPECT_EQ(shot.pixelColor(105, 65 + 70), magenta);  // horizontal line 8
    EXPECT_NE(shot.pixelColor(20 + 50, 200), magenta);  // line 6 is plain
    EXPECT_EQ(shot.pixelColor(20 + 250, 200).rgb() & 0xFFFFFF,
              0x3C9CF0u);                                        // line 26, just right of the picture
    // Half a module in from the corner, clear of the lines at 20 and 30, so the picture must show
    // through the overlay.
    const QColor moduleCentre = shot.pixelColor(20 + 5, 65 + 5); // a dark finder module
    EXPECT_LT(moduleCentre.red(), 50);

    // Slots with no lines laid hide the overlay altogether, and the picture's own colour returns.
    window.showGrid({}, {});
    EXPECT_FALSE(window.findChild<pixelwindow::GridOverlay*>()->isVisible());
    EXPECT_NE(rendered(window).pixelColor(20 + 60, 200), magenta);
}

TEST_F(WindowView, ThePictureBoxPaintsThroughTheSharedStretch) {
    window.show();
    // 77 to 290 is no whole factor (about 3.77), so the result depends on how pixels are chosen,
    // and equality needs the very same stretch.
    const QImage picture = pixelwindow::sampleSymbolPicture().scaled(77, 77);
    window.setPicture(encoded(picture, "PNG"));
    window.setPictureBoxSize(290, 290);
    EXPECT_EQ(window.pictureBoxSize().width, 290);
    EXPECT_EQ(window.pictureBoxSize().height, 290);
    const QImage box = rendered(*control("图片框1"));
    EXPECT_EQ(box, pixel::stretchToBox(picture, 290, 290));
}

TEST_F(WindowView, BytesThatAreNoPictureEmptyThePictureBox) {
    window.show();
    const QPoint darkModule(20 + 1, 65 + 1); // the top-left finder of the sample symbol
    // Proves that the sample picture was there first; otherwise the light pixel below would say
    // nothing.
    EXPECT_LT(rendered(window).pixelColor(darkModule).lightness(), 50);
    window.setPicture(platform::toByteBuffer("no picture"));
    EXPECT_GT(rendered(window).pixelColor(darkModule).lightness(), 200); // the window's ground
}

TEST_F(WindowView, CaptureShowsThePictureBoxAsRepaintedAndNeverTheCanvasOverIt) {
    window.show();
    window.setPicture(encoded(pixelwindow::sampleSymbolPicture(), "BMP"));
    window.setPictureBoxSize(300, 300);
    // A canvas over the picture, still showing an old capture (black), as at a second export.
    pixel::PixelCanvas& canvas = window.captureCanvas();
    // The black canvas covers 250 by 250 of the 300 by 300 picture from the same corner, so a
    // capture that caught it would differ from the stretched picture.
    canvas.setSize(250, 250);
    canvas.setVisible(true);
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 250; ++x)
            canvas.setPixel(x, y, 0);

    const pixel::ScreenPoint origin = window.windowPosition();
    // Takes left, top, right and bottom on the screen, with right and bottom left out: from 20 to
    // 320 makes 300 pixels.
    const platform::ByteBuffer shot =
        window.captureRectangle(origin.x + 20, origin.y + 65, origin.x + 20 + 300, origin.y + 65 + 300);
    const QImage picture = pixel::decodePicture(shot).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture, pixel::stretchToBox(pixelwindow::sampleSymbolPicture(), 300, 300));
    EXPECT_TRUE(canvas.isVisible()); // the canvas is back as it was
    EXPECT_TRUE(control("画板1")->isVisible());
}

TEST_F(WindowView, CaptureOfAnAreaBeyondTheWindowIsWhiteThereAndEmptyForNoArea) {
    window.show();
    const pixel::ScreenPoint origin = window.windowPosition();
    // The window is 730 wide, so of the columns 720 to 739 the first ten lie inside it. Column 15
    // of the result is 735, beyond the edge.
    const QImage beyond = pixel::decodePicture(
        window.captureRectangle(origin.x + 720, origin.y, origin.x + 740, origin.y + 10));
    ASSERT_EQ(beyond.size(), QSize(20, 10));
    EXPECT_EQ(beyond.pixelColor(15, 5), QColor(Qt::white));
    // Left equals right, so the width is 0 and no bytes come back at all.
    EXPECT_TRUE(window.captureRectangle(origin.x + 20, origin.y + 65, origin.x + 20, origin.y + 100).empty());
}

TEST_F(WindowView, TheCanvasWidgetsFollowTheirCanvases) {
    pixel::PixelCanvas& bitmap = window.moduleBitmapCanvas();
    // Resizing the canvas resizes its widget at once but does not show it.
    bitmap.setSize(27, 27);
    bitmap.setPixel(1, 1, 0);
    EXPECT_EQ(control("画板2")->size(), QSize(27, 27));
    EXPECT_FALSE(control("画板2")->isVisibleTo(&window));
    EXPECT_EQ(pixel::decodePicture(bitmap.content()).pixelColor(1, 1), QColor(Qt::black));
}

// The text is held as bytes of code page 936, the form in which setDataText takes it and dataText
// returns it.
struct DataTextCase {
    const char* name;
    std::string cp936;
};

const DataTextCase dataTexts[] = {
    {"web address", "http://www.bellorn.example/a?b=1"},
    {"Chinese", "\xB6\xFE\xCE\xAC\xC2\xEB"}, // 二维码
    {"CR LF and a lone LF", "one\r\ntwo\nthree\r"},
    {"empty", ""},
};

TEST_F(WindowView, TheDataTextComesBackByteForByte) {
    for (const DataTextCase& text : dataTexts) {
        window.setDataText(text.cp936);
        // A QPlainTextEdit keeps line breaks only as block ends, so CR LF, a lone LF and a closing
        // CR could not be told apart from its text alone. They must survive all the same.
        EXPECT_EQ(window.dataText(), text.cp936) << text.name;
    }
}

TEST_F(WindowView, AnEditedDataTextIsWhatTheBoxShows) {
    window.setDataText("one\r\ntwo");
    // Once the box's text has changed, the bytes set earlier must not come back; the new text is
    // converted, with 码 as C2 EB.
    control<QPlainTextEdit>("编辑框2")->setPlainText(QStringLiteral("edited 码"));
    EXPECT_EQ(window.dataText(), "edited \xC2\xEB");
}

TEST_F(WindowView, SelectingTheDataTextCountsBytesOfCodePage936) {
    auto* box = control<QPlainTextEdit>("编辑框2");
    window.setDataText("\xB6\xFE\xCE\xAC\r\nab"); // 二维 CR LF ab: 8 bytes, 5 positions in the box
    window.selectDataText(0, 8);
    EXPECT_EQ(box->textCursor().selectionStart(), 0);
    EXPECT_EQ(box->textCursor().selectionEnd(), 5);
    // The arguments are a start and a length. Bytes 2 to 5 are 维 (two bytes) and CR LF (two bytes,
    // one position), hence positions 1 to 3.
    window.selectDataText(2, 4);
    EXPECT_EQ(box->textCursor().selectionStart(), 1);
    EXPECT_EQ(box->textCursor().selectionEnd(), 3);
}

TEST_F(WindowView, WindowSizeTitleButtonsAndMinimise) {
    window.show();
    window.setWindowSize(950, 965);
    EXPECT_EQ(window.windowWidth(), 950);
    EXPECT_EQ(window.height(), 965);
    window.setTitleButtonLefts(867, 895);
    // Only the left edge moves; top, width and height stay as they were.
    EXPECT_EQ(control("图形按钮2")->geometry(), QRect(867, 0, 28, 21));
    EXPECT_EQ(control("图形按钮1")->geometry(), QRect(895, 0, 49, 21));
    EXPECT_EQ(control("标签3")->width(), 1000);

    window.minimizeWindow();
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMinimized));
}

TEST_F(WindowView, ModuleCountTextFocusAndEnable) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setModuleCountText("abc");
    EXPECT_EQ(window.moduleCountText(), "abc"); // the program may write what the user cannot type
    window.setModuleCountEnabled(false);
    EXPECT_FALSE(control("编辑框1")->isEnabled());
    // Enabled before the focus is asked for, since a disabled widget cannot hold it.
    window.setModuleCountEnabled(true);
    window.focusModuleCount();
    EXPECT_TRUE(control("编辑框1")->hasFocus());
}

} // namespace
