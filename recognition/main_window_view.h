#pragma once

#include "platform/byte_buffer.h"

#include <optional>
#include <string>

namespace recognition {

// A rectangle in pixels: screen coordinates for the main window, client coordinates for a control.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The main window as the main road sees it: the controls it reads and writes, its dialogs and
// message boxes. Data texts are code page 936; the system's own texts (messages, titles, the
// balloon, dialog filters) are UTF-8; paths are the system's bytes. The window layer converts.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    // 编辑框数据
    virtual std::string dataText() const = 0;
    virtual void setDataText(const std::string& cp936Text) = 0;

    // Current indexes of 组合框纠错等级 (0..3), 组合框版本 (0..40) and 组合框掩模 (0..8).
    // Setting one raises no item-chosen event.
    virtual int levelIndex() const = 0;
    virtual void setLevelIndex(int index) = 0;
    virtual int versionIndex() const = 0;
    virtual void setVersionIndex(int index) = 0;
    virtual int maskIndex() const = 0;
    virtual void setMaskIndex(int index) = 0;

    // 单选框PDF, 单选框JPG, 单选框TIF
    virtual bool isPdfChecked() const = 0;
    virtual bool isJpgChecked() const = 0;
    virtual bool isTifChecked() const = 0;

    // 图片框原 and 图片框后 from an encoded picture; an empty buffer clears the box.
    virtual void setSourcePicture(const platform::ByteBuffer& encoded) = 0;
    virtual void setPreviewPicture(const platform::ByteBuffer& encoded) = 0;

    // 气球提示框1 at a point in screen pixels.
    virtual void showBalloon(int screenX, int screenY, const std::string& text) = 0;

    // 通用对话框导入 and 通用对话框导出, modal; a filter is "shown name|patterns".
    // Nothing when the user cancels.
    virtual std::optional<std::string> askOpenPath(const std::string& filter) = 0;
    virtual std::optional<std::string> askSavePath(const std::string& filter, const std::string& startName) = 0;

    // The main window's visibility and geometry: its outer frame, its client-area size
    // (left and top unused), and 调节器1 in client coordinates.
    virtual void hideWindow() = 0;
    virtual void showWindow() = 0;
    virtual PixelRect windowFrame() const = 0;
    virtual PixelRect clientArea() const = 0;
    virtual PixelRect maskStepperRect() const = 0;

    // A modal box with one OK button; flags 0 no icon, 0x40 the information icon.
    virtual void showMessage(const std::string& text, int flags, const std::string& title) = 0;
};

} // namespace recognition
