// The pixel window's view calls on its controls.
#include "pixel/box_picture.h"
#include "pixel/window/canvas_widget.h"
#include "pixel/window/data_text_box.h"
#include "pixel/window/drop_target.h"
#include "pixel/window/export_panel.h"
#include "pixel/window/file_dialogs.h"
#include "pixel/window/grid_overlay.h"
#include "pixel/window/module_count_box.h"
#include "pixel/window/picture_box.h"
#include "pixel/window/picture_button.h"
#include "pixel/window/pixel_window.h"
#include "platform/cp936_text.h"
#include "shell/message_boxes.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace pixelwindow {

namespace {

// Red in the lowest byte, as the grid lines carry their colour.
std::uint32_t colourValue(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

pixel::GridLine templateLine(const QWidget* shape) {
    const QRect place = shape->geometry();
    return {place.left(),
            place.top(),
            place.width(),
            place.height(),
            colourValue(shape->palette().color(QPalette::Window)),
            shape->isVisible()};
}

// Code page 936 text to what a text box shows; bytes that are no such text show nothing.
QString fromCp936(const std::string& cp936) {
    return QString::fromStdString(platform::cp936ToUtf8(cp936).value_or(std::string()));
}

std::string toCp936(const QString& text) {
    return platform::utf8ToCp936UntilUnmappable(text.toStdString());
}

} // namespace

std::string PixelWindow::moduleCountText() const {
    return m_moduleCount->text().toStdString();
}

void PixelWindow::setModuleCountText(const std::string& text) {
    m_moduleCount->setText(QString::fromStdString(text));
}

void PixelWindow::setModuleCountEnabled(bool enabled) {
    m_moduleCount->setEnabled(enabled);
}

void PixelWindow::focusModuleCount() {
    m_moduleCount->setFocus(Qt::OtherFocusReason);
}

void PixelWindow::setPicture(const platform::ByteBuffer& encoded) {
    m_picture->setPicture(pixel::decodePicture(encoded));
}

pixel::BoxSize PixelWindow::pictureBoxSize() const {
    return {m_picture->width(), m_picture->height()};
}

void PixelWindow::setPictureBoxSize(int width, int height) {
    m_picture->resize(width, height);
}

pixel::PixelCanvas& PixelWindow::captureCanvas() {
    return m_captureCanvas->canvas();
}

pixel::PixelCanvas& PixelWindow::moduleBitmapCanvas() {
    return m_moduleBitmap->canvas();
}

pixel::GridLine PixelWindow::verticalLineTemplate() const {
    return templateLine(m_verticalTemplate);
}

pixel::GridLine PixelWindow::horizontalLineTemplate() const {
    return templateLine(m_horizontalTemplate);
}

void PixelWindow::showGrid(const pixel::GridSlots& columns, const pixel::GridSlots& rows) {
    m_grid->setLines(columns, rows);
}

std::string PixelWindow::dataText() const {
    return toCp936(m_exportPanel->dataTextBox()->text());
}

void PixelWindow::setDataText(const std::string& cp936Text) {
    m_exportPanel->dataTextBox()->setText(fromCp936(cp936Text));
}

void PixelWindow::selectDataText(int start, int length) {
    m_exportPanel->dataTextBox()->selectBytes(start, length);
}

bool PixelWindow::isTrimChecked() const {
    return m_trim->isChecked();
}

bool PixelWindow::isLargeWindowChecked() const {
    return m_largeWindow->isChecked();
}

bool PixelWindow::isSquareChecked() const {
    return m_exportPanel->squareButton()->isChecked();
}

bool PixelWindow::isExportPanelVisible() const {
    return m_exportPanel->isVisibleTo(this);
}

void PixelWindow::setExportPanelVisible(bool visible) {
    m_exportPanel->setVisible(visible);
}

void PixelWindow::setConfirmExportEnabled(bool enabled) {
    m_exportPanel->confirmButton()->setEnabled(enabled);
}

void PixelWindow::setLocateTimerInterval(int milliseconds) {
    if (milliseconds > 0)
        m_locateTimer->start(milliseconds);
    else
        m_locateTimer->stop();
}

std::optional<std::string> PixelWindow::askOpenPath(const pixel::FileDialogSettings& dialog) {
    return pixelwindow::askOpenPath(this, QStringLiteral("通用对话框1"), dialog);
}

std::optional<std::string> PixelWindow::askSavePath(const pixel::FileDialogSettings& dialog,
                                                    const std::string& fileName) {
    return pixelwindow::askSavePath(this, QStringLiteral("通用对话框3"), dialog, fileName);
}

void PixelWindow::showMessage(const std::string& text, int flags, const std::string& title) {
    shell::showMessageBox(this, text, title, flags);
}

pixel::ScreenPoint PixelWindow::windowPosition() const {
    const QPoint origin = geometry().topLeft();
    return {origin.x(), origin.y()};
}

int PixelWindow::windowWidth() const {
    return width();
}

void PixelWindow::setWindowSize(int width, int height) {
    resize(width, height);
}

void PixelWindow::hideWindow() {
    hide();
}

void PixelWindow::showWindow() {
    show();
}

void PixelWindow::minimizeWindow() {
    setWindowState(windowState() | Qt::WindowMinimized);
}

void PixelWindow::closeAndExit() {
    m_host.endProcess();
}

void PixelWindow::setTitleButtonLefts(int minimizeLeft, int closeLeft) {
    m_minimise->move(minimizeLeft, m_minimise->y());
    m_close->move(closeLeft, m_close->y());
}

void PixelWindow::registerDropTarget() {
    m_dropTarget->registerOn(this);
}

void PixelWindow::showInstructions(const std::string& pageAddress) {
    m_host.showInstructions(this, QString::fromStdString(pageAddress));
}

} // namespace pixelwindow
