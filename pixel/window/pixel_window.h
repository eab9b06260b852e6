#pragma once

#include "pixel/pixel_window_view.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace pixelwindow {

class CanvasWidget;
class DataTextBox;
class DropTarget;
class ExportPanel;
class GridOverlay;
class ImportButton;
class ModuleCountBox;
class PictureBox;
class PictureButton;
class PixelWindowEvents;

// What the pixel window needs of the program around it.
struct PixelWindowHost {
    QString makerWebAddress;          // the first text of 编辑框2
    std::function<void()> endProcess; // ends the process with exit code 0
    // Opens the instructions window modally over parent, showing address.
    std::function<void(QWidget* parent, const QString& address)> showInstructions;
};

// The pixel window "bellornTarnwell": a borderless window with its own title bar and the
// controls under their form names. It implements the view the pixel edition's operations work
// on and forwards every event to them; it decides nothing itself.
class PixelWindow : public QWidget, public pixel::PixelWindowView {
    Q_OBJECT
  public:
    explicit PixelWindow(PixelWindowHost host);
    ~PixelWindow() override;

    // Every event of the window and its controls enters events from now on.
    void connectEvents(PixelWindowEvents& events);

    // 编辑框1.
    std::string moduleCountText() const override;
    void setModuleCountText(const std::string& text) override;
    void setModuleCountEnabled(bool enabled) override;
    void focusModuleCount() override;

    // 图片框1.
    void setPicture(const platform::ByteBuffer& encoded) override;
    pixel::BoxSize pictureBoxSize() const override;
    void setPictureBoxSize(int width, int height) override;

    pixel::PixelCanvas& captureCanvas() override;
    pixel::PixelCanvas& moduleBitmapCanvas() override;

    pixel::GridLine verticalLineTemplate() const override;
    pixel::GridLine horizontalLineTemplate() const override;
    void showGrid(const pixel::GridSlots& columns, const pixel::GridSlots& rows) override;

    // 编辑框2.
    std::string dataText() const override;
    void setDataText(const std::string& cp936Text) override;
    void selectDataText(int start, int length) override;

    bool isTrimChecked() const override;
    bool isLargeWindowChecked() const override;
    bool isSquareChecked() const override;

    bool isExportPanelVisible() const override;
    void setExportPanelVisible(bool visible) override;
    void setConfirmExportEnabled(bool enabled) override;

    void setLocateTimerInterval(int milliseconds) override;

    std::optional<std::string> askOpenPath(const pixel::FileDialogSettings& dialog) override;
    std::optional<std::string> askSavePath(const pixel::FileDialogSettings& dialog,
                                           const std::string& fileName) override;
    void showMessage(const std::string& text, int flags, const std::string& title) override;

    pixel::ScreenPoint windowPosition() const override;
    int windowWidth() const override;
    void setWindowSize(int width, int height) override;
    void hideWindow() override;
    void showWindow() override;
    void minimizeWindow() override;
    void closeAndExit() override;
    void setTitleButtonLefts(int minimizeLeft, int closeLeft) override;
    void registerDropTarget() override;
    void showInstructions(const std::string& pageAddress) override;

    platform::ByteBuffer captureRectangle(int left, int top, int right, int bottom) override;

  signals:
    // A close that did not come from 图形按钮1 (the window manager's).
    void closeRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildTitleBar();
    void buildControls();

    PixelWindowHost m_host;
    QImage m_background;
    QImage m_scaledBackground; // m_background at the window's size when last painted

    QLabel* m_title = nullptr;
    PictureButton* m_minimise = nullptr;
    PictureButton* m_close = nullptr;
    ImportButton* m_import = nullptr;
    ModuleCountBox* m_moduleCount = nullptr;
    QPushButton* m_export = nullptr;
    QCheckBox* m_largeWindow = nullptr;
    QCheckBox* m_trim = nullptr;
    QPushButton* m_instructions = nullptr;
    PictureBox* m_picture = nullptr;
    CanvasWidget* m_captureCanvas = nullptr;
    CanvasWidget* m_moduleBitmap = nullptr;
    QWidget* m_verticalTemplate = nullptr;
    QWidget* m_horizontalTemplate = nullptr;
    GridOverlay* m_grid = nullptr;
    QTimer* m_locateTimer = nullptr;
    DropTarget* m_dropTarget = nullptr;
    ExportPanel* m_exportPanel = nullptr;
};

} // namespace pixelwindow
