/*
 * Creates the main pixel window, lays out its controls and paints its background. The constructor
 * sets the window's own look, then builds the controls and lastly the title bar; this order
 * matters because a later sibling lies over an earlier one. Positions are fixed pixels from the
 * form. No signal is connected and no timer started here, so the controls stay passive until the
 * window's other methods are called.
 */
#include "pixel/window/pixel_window.h"

#include "pixel/window/artwork.h"
#include "pixel/window/canvas_widget.h"
#include "pixel/window/control_places.h"
#include "pixel/window/drop_target.h"
#include "pixel/window/export_panel.h"
#include "pixel/window/grid_overlay.h"
#include "pixel/window/import_button.h"
#include "pixel/window/module_count_box.h"
#include "pixel/window/picture_box.h"
#include "pixel/window/picture_button.h"
#include "pixel/window/window_colours.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace pixelwindow {

namespace {

// A hidden shape box drawn as a line, the template of the grid lines of one direction.
QWidget* lineTemplate(QWidget* parent) {
    auto* line = new QWidget(parent);
    // A plain QWidget paints its palette's Window colour only with this set.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, gridLineColour());
    line->setPalette(palette);
    // It stays hidden when the window appears, serving only for its geometry and colour.
    line->hide();
    return line;
}

} // namespace

PixelWindow::PixelWindow(PixelWindowHost host)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_host(std::move(host)),
      m_background(windowBackground()) {
    setObjectName(QStringLiteral("bellornTarnwell"));
    setWindowTitle(QStringLiteral("bellornTarnwell"));
    // Qt skips clearing the window, so paintEvent must cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont font = this->font();
    // A size in pixels keeps the text fitting the fixed control sizes whatever the screen's
    // resolution; child widgets inherit it.
    font.setPixelSize(12);
    setFont(font);
    setGeometry(50, 50, 730, 725);
    buildControls();
    // Over the export panel, so that the window can be closed or minimised while it is shown.
    buildTitleBar();
}

// The raw member pointers own nothing: the widgets, timer and drop target are deleted by Qt as
// children of this window.
PixelWindow::~PixelWindow() = default;

void PixelWindow::buildTitleBar() {
    // Wider than the 730 pixels of the window, so the bar still spans it after a widening up to
    // 1000.
    m_title =
        placed(new QLabel(QStringLiteral(" bellornTarnwell"), this), QStringLiteral("标签3"), 0, 0, 1000, 23);
    m_title->setAutoFillBackground(true);
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::Window, titleBarColour());
    palette.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(palette);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);

    // Made after the title label, so that the buttons lie over it. They adjoin: 647 + 28 = 675,
    // where the close button starts.
    m_minimise =
        placed(new PictureButton(minimiseButtonPicture(), this), QStringLiteral("图形按钮2"), 647, 0, 28, 21);
    m_close =
        placed(new PictureButton(closeButtonPicture(), this), QStringLiteral("图形按钮1"), 675, 0, 49, 21);
}

void PixelWindow::buildControls() {
    m_import = placed(new ImportButton(QStringLiteral("导入图片"), this), QStringLiteral("超级按钮1"), 17, 37,
                      62, 24);
    m_moduleCount = placed(new ModuleCountBox(this), QStringLiteral("编辑框1"), 101, 38, 33, 22);
    // The starting count equals the 25 x 25 size given to m_moduleBitmap below.
    m_moduleCount->setText(QStringLiteral("25"));
    m_export = placed(new QPushButton(QStringLiteral("导出矢量文件"), this), QStringLiteral("超级按钮3"), 166,
                      37, 83, 24);
    m_largeWindow = placed(new QCheckBox(QStringLiteral("切换大尺寸窗口"), this), QStringLiteral("选择框2"),
                           264, 38, 116, 24);
    m_trim =
        placed(new QCheckBox(QStringLiteral("自动切白边"), this), QStringLiteral("选择框1"), 399, 39, 94, 24);
    m_trim->setChecked(true);
    m_instructions = placed(new QPushButton(QStringLiteral("使用说明"), this), QStringLiteral("超级按钮2"),
                            506, 37, 83, 24);

    // Stacked as the form lies: the picture, the capture canvas over it, the grid over both.
    m_picture = placed(new PictureBox(this), QStringLiteral("图片框1"), 20, 65, 125, 125);
    m_picture->setPicture(sampleSymbolPicture());
    m_captureCanvas =
        placed(new CanvasWidget(272, 272, false, this), QStringLiteral("画板1"), 20, 65, 272, 272);
    // The templates start at the picture's corner and run along its full side of 125, one pixel
    // thick.
    m_verticalTemplate = placed(lineTemplate(this), QStringLiteral("外形框1"), 20, 65, 1, 125);
    m_horizontalTemplate = placed(lineTemplate(this), QStringLiteral("外形框2"), 20, 65, 125, 1);
    m_moduleBitmap = placed(new CanvasWidget(25, 25, false, this), QStringLiteral("画板2"), 685, 486, 25, 25);
    m_grid = new GridOverlay(this);
    m_grid->setObjectName(QStringLiteral("moduleGrid"));

    m_locateTimer = new QTimer(this);
    m_locateTimer->setObjectName(QStringLiteral("时钟1"));
    // Creating it does not make the window accept drops; that begins with registerOn.
    m_dropTarget = new DropTarget(this);
    m_dropTarget->setObjectName(QStringLiteral("拖放对象1"));

    // Made after the other controls, so that it covers them while it is shown.
    m_exportPanel = new ExportPanel(m_host.makerWebAddress, this);
}

void PixelWindow::paintEvent(QPaintEvent*) {
    // Smooth scaling is costly, so it is repeated only after a change of size. The first paint
    // always scales, as the cache starts empty. Ignoring the aspect ratio makes the image fill the
    // window exactly.
    if (m_scaledBackground.size() != size())
        m_scaledBackground = m_background.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(this);
    painter.drawImage(0, 0, m_scaledBackground);
}

void PixelWindow::closeEvent(QCloseEvent* event) {
    // The window has no close request of its own; one from outside ends the program as 图形按钮1
    // does, so that no hidden main window is left running.
    event->ignore();
    // The window is still open at this point; what follows is up to the signal's receiver.
    emit closeRequested();
}

} // namespace pixelwindow
