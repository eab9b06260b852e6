/*
 * Joins the form's controls to the code that works for them. User events go through the
 * connections and event handlers to recognition::MainRoad, or to the update check for a banner
 * click. MainRoad reads and changes the controls through the recognition::MainWindowView methods,
 * so it needs to know no widget. Ending the process and starting the pixel edition leave the
 * window through its hooks.
 */
#include "shell/main_window.h"

#include "online/about_text.h"
#include "platform/open_url.h"
#include "platform/screen_capture.h"
#include "shell/about_window.h"
#include "shell/balloon_tip.h"
#include "shell/banner_box.h"
#include "shell/data_text_box.h"
#include "shell/dropped_files.h"
#include "shell/file_dialogs.h"
#include "shell/instructions_window_opener.h"
#include "shell/main_window_banner.h"
#include "shell/mask_stepper.h"
#include "shell/message_boxes.h"
#include "shell/picture_box.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QIcon>
#include <QImageReader>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace shell {

namespace {

// The form's outer size; start-up turns it into a client area of 524 x 342.
constexpr int formWidth = 530;
constexpr int formHeight = 390;

// The program icon, read as the PNG it is: no picture plugin is loaded to guess its format.
QIcon programIcon() {
    QImageReader reader(QStringLiteral(":/icons/bellornQuillmere.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

// The members are built in the order of their declaration: the update check uses the settings, the
// state and the banner view, so these must stay declared before it. The update check and the road
// get their views of this window while the control pointers are still null. buildControls() must
// run before connectEvents(), which uses those pointers.
MainWindow::MainWindow(const ProgramSettings& settings, std::shared_ptr<online::UpdateState> updateState,
                       Hooks hooks)
    : m_settings(settings), m_hooks(std::move(hooks)), m_updateState(std::move(updateState)),
      m_bannerView(std::make_shared<MainWindowBanner>(*this)),
      m_updateCheck(m_bannerView, m_updateState, m_settings.makerSite, platform::openUrl,
                    m_settings.timeouts),
      m_road(std::make_unique<recognition::MainRoad>(
          *this, m_settings.dataDirectory(), m_settings.executableDirectory, platform::captureScreenToJpeg)) {
    setWindowTitle(QStringLiteral("bellornQuillmere3.2"));
    setWindowIcon(programIcon());
    buildControls();
    buildMenus();
    connectEvents();
    setFixedSize(formWidth, formHeight);
}

// The banner view is shared with the update check and refers to this window, so it is detached
// before any member goes.
MainWindow::~MainWindow() { m_bannerView->detach(); }

void MainWindow::connectEvents() {
    // activated is the user's choice only; setting an index from the program raises nothing.
    connect(m_levelList, &QComboBox::activated, this, [this] { m_road->OnLevelChanged(); });
    connect(m_versionList, &QComboBox::activated, this, [this] { m_road->OnVersionChanged(); });
    connect(m_maskList, &QComboBox::activated, this, [this] { m_road->OnMaskChanged(); });
    connect(m_maskStepper, &MaskStepper::stepped, this,
            [this](int direction) { m_road->OnMaskStep(direction); });
    // The handler's result goes back to the box: true keeps the key from the normal editing.
    m_data->setKeyDownHandler(
        [this](int keyCode, int modifiers) { return m_road->OnDataKeyDown(keyCode, modifiers); });
    connect(m_data, &DataTextBox::focusLost, this, [this] { m_road->OnDataFocusLost(); });
    connect(m_generate, &QPushButton::clicked, this, [this] { m_road->RegeneratePreview(); });
    connect(m_export, &QPushButton::clicked, this, [this] { m_road->OnExportClicked(); });
    connect(m_banner, &BannerBox::leftButtonReleased, this, [this] { m_updateCheck.OnBannerClicked(); });
}

// m_road is null afterwards, and the handlers that use it do not test it, so no user event or move
// may reach the window any more.
void MainWindow::releaseMainRoad() { m_road.reset(); }

// Each setter keeps the other dimension and fixes the new size, so the user still cannot resize
// the window.
void MainWindow::setOuterHeight(int height) { setFixedSize(width(), height); }
void MainWindow::setOuterWidth(int width) { setFixedSize(width, height()); }

QSize MainWindow::clientSize() const {
    // The menu bar takes its height from the font; lay the window out before measuring.
    if (layout() != nullptr)
        layout()->activate();
    return m_client->size();
}

void MainWindow::acceptFileDrops() { setAcceptDrops(true); }

void MainWindow::ShowAboutWindow() {
    // An about window already on screen is only brought to the front; its text is not loaded
    // again.
    if (m_aboutWindow != nullptr && m_aboutWindow->isVisible()) {
        m_aboutWindow->raise();
        m_aboutWindow->activateWindow();
        return;
    }
    // A closed about window may still exist, hidden. If it was destroyed elsewhere, the QPointer
    // is null and the delete does nothing.
    delete m_aboutWindow.data();
    m_aboutWindow = new AboutWindow(this);
    // Shown before the loading, so that the start text has a window to appear in.
    m_aboutWindow->show();
    online::LoadAboutText(*m_aboutWindow, {m_settings.makerSite, m_settings.secondSite,
                                           m_settings.aboutMarker, m_settings.timeouts});
}

void MainWindow::ShowInstructionsWindow() {
    openInstructionsWindow(this, m_settings.instructionsAddress("/jcb.php"));
}

void MainWindow::OpenPixelEdition() {
    // Without a pixel edition in this program the main window stays as it is.
    if (!m_hooks.startPixelEdition)
        return;
    // Hidden, not closed: closing would call endProcess.
    hide();
    m_hooks.startPixelEdition();
}

void MainWindow::OnExitMenu() { m_hooks.endProcess(0); }
void MainWindow::OnMainWindowClosing() { m_hooks.endProcess(0); }

// The hook decides how the process ends. Should it return, ignoring the event keeps Qt from
// closing the window by itself.
void MainWindow::closeEvent(QCloseEvent* event) {
    OnMainWindowClosing();
    event->ignore();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Balloons are placed in screen pixels, so their anchor has to follow the window.
    m_road->UpdateBalloonAnchor();
}

// Without acceptance here Qt would send neither the moves nor the drop to this window.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (carriesFiles(*event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (carriesFiles(*event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    // The road is called for every drop, with an empty string when the list names no local file.
    m_road->OnFilesDropped(droppedLocalPaths(uriListOf(*event->mimeData())));
}

std::string MainWindow::dataText() const { return m_data->cp936Text(); }
void MainWindow::setDataText(const std::string& cp936Text) { m_data->setCp936Text(cp936Text); }
int MainWindow::levelIndex() const { return m_levelList->currentIndex(); }
void MainWindow::setLevelIndex(int index) { m_levelList->setCurrentIndex(index); }
int MainWindow::versionIndex() const { return m_versionList->currentIndex(); }
void MainWindow::setVersionIndex(int index) { m_versionList->setCurrentIndex(index); }
int MainWindow::maskIndex() const { return m_maskList->currentIndex(); }
void MainWindow::setMaskIndex(int index) { m_maskList->setCurrentIndex(index); }
bool MainWindow::isPdfChecked() const { return m_pdf->isChecked(); }
bool MainWindow::isJpgChecked() const { return m_jpg->isChecked(); }
bool MainWindow::isTifChecked() const { return m_tif->isChecked(); }
void MainWindow::setSourcePicture(const platform::ByteBuffer& encoded) {
    m_source->setEncodedPicture(encoded);
}
void MainWindow::setPreviewPicture(const platform::ByteBuffer& encoded) {
    m_preview->setEncodedPicture(encoded);
}

void MainWindow::showBalloon(int screenX, int screenY, const std::string& text) {
    // Without shell:: the name would find this method, which would then call itself without end.
    shell::showBalloon(screenX, screenY, text);
}

std::optional<std::string> MainWindow::askOpenPath(const std::string& filter) {
    return shell::askOpenPath(this, filter);
}

std::optional<std::string> MainWindow::askSavePath(const std::string& filter, const std::string& startName) {
    return shell::askSavePath(this, filter, startName);
}

void MainWindow::hideWindow() { hide(); }
void MainWindow::showWindow() { show(); }

// In screen coordinates and with the system's frame, which outerHeight() leaves out.
recognition::PixelRect MainWindow::windowFrame() const {
    const QRect frame = frameGeometry();
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}

// Only the size is measured; the origin is 0, 0, so the rectangle is relative to the client area,
// not to the screen.
recognition::PixelRect MainWindow::clientArea() const {
    const QSize client = clientSize();
    return {0, 0, client.width(), client.height()};
}

recognition::PixelRect MainWindow::maskStepperRect() const {
    // geometry() is relative to the stepper's parent widget, not to the screen.
    const QRect stepper = m_maskStepper->geometry();
    return {stepper.left(), stepper.top(), stepper.width(), stepper.height()};
}

void MainWindow::showMessage(const std::string& text, int flags, const std::string& title) {
    // The box takes the title before the flags, the other way round from this method.
    showMessageBox(this, text, title, flags);
}

} // namespace shell
