#pragma once

#include "online/update_check.h"
#include "online/update_state.h"
#include "recognition/main_road.h"
#include "recognition/main_window_view.h"
#include "shell/program_settings.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QRadioButton;
class QPushButton;
class QLabel;

namespace shell {

class AboutWindow;
class BannerBox;
class DataTextBox;
class MainWindowBanner;
class MaskStepper;
class PictureBox;

// The main window "bellornQuillmere3.2": its controls, named as in the form, and its menus.
// Every event is one call into an operation of the main road, the update check or the shell.
class MainWindow : public QMainWindow, public recognition::MainWindowView {
    Q_OBJECT
public:
    // What the window hands on to the program: ending the process with a code, and the start of
    // the pixel edition (empty while the program carries none).
    struct Hooks {
        std::function<void(int exitCode)> endProcess;
        std::function<void()> startPixelEdition;
    };

    MainWindow(const ProgramSettings& settings, std::shared_ptr<online::UpdateState> updateState,
               Hooks hooks);
    ~MainWindow() override;

    const ProgramSettings& settings() const { return m_settings; }
    recognition::MainRoad& mainRoad() { return *m_road; }
    const online::UpdateCheck& updateCheck() const { return m_updateCheck; }
    online::UpdateState& updateState() { return *m_updateState; }

    // Frees what the main road holds (the picture object, the current path); at the end only.
    void releaseMainRoad();

    // Start-up's hold on the controls it prepares.
    QComboBox* versionList() const { return m_versionList; }
    // Outer height (the window with its menu bar, without the system's frame) in pixels.
    int outerHeight() const { return height(); }
    void setOuterHeight(int height);
    void setOuterWidth(int width);
    // The client area below the menu bar, in pixels.
    QSize clientSize() const;
    void acceptFileDrops();

    // Banner picture box 图片框1, for the update check.
    BannerBox* bannerBox() const { return m_banner; }

    // Menu operations of this window.
    void ShowAboutWindow();
    void ShowInstructionsWindow();
    void OpenPixelEdition();
    void OnExitMenu();
    void OnMainWindowClosing();

    // recognition::MainWindowView
    std::string dataText() const override;
    void setDataText(const std::string& cp936Text) override;
    int levelIndex() const override;
    void setLevelIndex(int index) override;
    int versionIndex() const override;
    void setVersionIndex(int index) override;
    int maskIndex() const override;
    void setMaskIndex(int index) override;
    bool isPdfChecked() const override;
    bool isJpgChecked() const override;
    bool isTifChecked() const override;
    void setSourcePicture(const platform::ByteBuffer& encoded) override;
    void setPreviewPicture(const platform::ByteBuffer& encoded) override;
    void showBalloon(int screenX, int screenY, const std::string& text) override;
    std::optional<std::string> askOpenPath(const std::string& filter) override;
    std::optional<std::string> askSavePath(const std::string& filter, const std::string& startName) override;
    void hideWindow() override;
    void showWindow() override;
    recognition::PixelRect windowFrame() const override;
    recognition::PixelRect clientArea() const override;
    recognition::PixelRect maskStepperRect() const override;
    void showMessage(const std::string& text, int flags, const std::string& title) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void connectEvents();

    ProgramSettings m_settings;
    Hooks m_hooks;
    std::shared_ptr<online::UpdateState> m_updateState;
    std::shared_ptr<MainWindowBanner> m_bannerView;
    online::UpdateCheck m_updateCheck;
    std::unique_ptr<recognition::MainRoad> m_road;
    QPointer<AboutWindow> m_aboutWindow;

    QWidget* m_client = nullptr;
    QComboBox* m_levelList = nullptr;
    QComboBox* m_versionList = nullptr;
    QComboBox* m_maskList = nullptr;
    MaskStepper* m_maskStepper = nullptr;
    QRadioButton* m_pdf = nullptr;
    QRadioButton* m_jpg = nullptr;
    QRadioButton* m_tif = nullptr;
    DataTextBox* m_data = nullptr;
    QPushButton* m_generate = nullptr;
    QPushButton* m_export = nullptr;
    PictureBox* m_source = nullptr;
    PictureBox* m_preview = nullptr;
    BannerBox* m_banner = nullptr;
};

} // namespace shell
