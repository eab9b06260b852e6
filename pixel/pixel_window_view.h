#pragma once

#include "pixel/grid_line.h"
#include "pixel/pixel_canvas.h"
#include "platform/byte_buffer.h"

#include <optional>
#include <string>

namespace pixel {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

struct BoxSize {
    int width = 0;
    int height = 0;
};

// A file dialog's stored settings; a filter is "shown name|patterns".
struct FileDialogSettings {
    std::string title;
    std::string filter;
    std::string defaultExtension; // empty for an open dialog
};

// The pixel window as the pixel edition's operations see it, under the form's control names.
// Data texts (编辑框2) are code page 936; the system's own texts (messages, titles, filters,
// 编辑框1) are UTF-8; paths are the system's bytes. The window layer converts. Every call
// happens on the window's thread.
class PixelWindowView {
public:
    virtual ~PixelWindowView() = default;

    // 编辑框1, the module count box.
    virtual std::string moduleCountText() const = 0;
    virtual void setModuleCountText(const std::string& text) = 0;
    virtual void setModuleCountEnabled(bool enabled) = 0;
    virtual void focusModuleCount() = 0;

    // 图片框1 at (20, 65): shows its picture stretched to the whole box (stretchToBox).
    // An empty buffer, or bytes that are no picture, leave the box empty.
    virtual void setPicture(const platform::ByteBuffer& encoded) = 0;
    virtual BoxSize pictureBoxSize() const = 0;
    virtual void setPictureBoxSize(int width, int height) = 0;

    // 画板1 (over 图片框1, shows captures) and 画板2 (hidden, the module bitmap).
    virtual PixelCanvas& captureCanvas() = 0;
    virtual PixelCanvas& moduleBitmapCanvas() = 0;

    // 外形框1 and 外形框2, the hidden line templates of the grid.
    virtual GridLine verticalLineTemplate() const = 0;
    virtual GridLine horizontalLineTemplate() const = 0;
    // The grid lines to draw over the picture, after every change of the slots.
    virtual void showGrid(const GridSlots& columns, const GridSlots& rows) = 0;

    // 编辑框2 in the export panel: its text and its selection, start and length in bytes.
    virtual std::string dataText() const = 0;
    virtual void setDataText(const std::string& cp936Text) = 0;
    virtual void selectDataText(int start, int length) = 0;

    // 选择框1 "自动切白边", 选择框2 "切换大尺寸窗口", 单选框直 "直角".
    virtual bool isTrimChecked() const = 0;
    virtual bool isLargeWindowChecked() const = 0;
    virtual bool isSquareChecked() const = 0;

    // 图片框4, the export panel, and its button 超级按钮11 "确定导出".
    virtual bool isExportPanelVisible() const = 0;
    virtual void setExportPanelVisible(bool visible) = 0;
    virtual void setConfirmExportEnabled(bool enabled) = 0;

    // 时钟1: an interval above 0 ticks (OnLocateTimer) every interval milliseconds; 0 stops it.
    virtual void setLocateTimerInterval(int milliseconds) = 0;

    // 通用对话框1 (open) and 通用对话框3 (save), modal; nothing when the user cancels.
    virtual std::optional<std::string> askOpenPath(const FileDialogSettings& dialog) = 0;
    virtual std::optional<std::string> askSavePath(const FileDialogSettings& dialog, const std::string& fileName) = 0;

    // A modal box with one OK button; flags 0 no icon. An empty title is a box without title text.
    virtual void showMessage(const std::string& text, int flags, const std::string& title) = 0;

    // The pixel window: its top left corner on the screen, its size, hide and show.
    virtual ScreenPoint windowPosition() const = 0;
    virtual int windowWidth() const = 0;
    virtual void setWindowSize(int width, int height) = 0;
    virtual void hideWindow() = 0;
    virtual void showWindow() = 0;
    virtual void minimizeWindow() = 0;
    // Ends the process with exit code 0.
    virtual void closeAndExit() = 0;
    // 图形按钮2 (minimise) and 图形按钮1 (close) in the title bar.
    virtual void setTitleButtonLefts(int minimizeLeft, int closeLeft) = 0;
    // 拖放对象1 reports the files dropped on the pixel window from now on.
    virtual void registerDropTarget() = 0;
    // The instructions window "使用说明", fully modal over the pixel window, showing pageAddress.
    virtual void showInstructions(const std::string& pageAddress) = 0;

    // What the screen shows of the pixel window in the rectangle from (left, top) to
    // (right, bottom), screen pixels, right and bottom excluded: the window's own rendering of
    // it as just repainted, encoded (BMP). Empty when nothing can be rendered.
    virtual platform::ByteBuffer captureRectangle(int left, int top, int right, int bottom) = 0;
};

} // namespace pixel
