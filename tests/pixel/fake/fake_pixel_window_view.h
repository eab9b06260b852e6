#pragma once

#include "pixel/canvas_image.h"
#include "pixel/pixel_window_view.h"

#include <QImage>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A pixel window that records what a user would see and answers its dialogs from a script.
struct RecordedMessage {
    std::string text;
    int flags = 0;
    std::string title;
    bool operator==(const RecordedMessage&) const = default;
};

struct RecordedSaveDialog {
    pixel::FileDialogSettings dialog;
    std::string fileName;
};

class FakePixelWindowView : public pixel::PixelWindowView {
  public:
    FakePixelWindowView();

    std::string moduleCountText() const override { return moduleCount; }
    void setModuleCountText(const std::string& text) override;
    void setModuleCountEnabled(bool enabled) override { moduleCountEnabled = enabled; }
    void focusModuleCount() override { ++moduleCountFocused; }

    void setPicture(const platform::ByteBuffer& encoded) override;
    pixel::BoxSize pictureBoxSize() const override { return pictureBox; }
    void setPictureBoxSize(int width, int height) override { pictureBox = {width, height}; }

    pixel::PixelCanvas& captureCanvas() override { return canvas1; }
    pixel::PixelCanvas& moduleBitmapCanvas() override { return canvas2; }

    pixel::GridLine verticalLineTemplate() const override { return verticalTemplate; }
    pixel::GridLine horizontalLineTemplate() const override { return horizontalTemplate; }
    void showGrid(const pixel::GridSlots& columns, const pixel::GridSlots& rows) override;

    std::string dataText() const override { return data; }
    void setDataText(const std::string& cp936Text) override { data = cp936Text; }
    void selectDataText(int start, int length) override { selection = {start, length}; }

    bool isTrimChecked() const override { return trimChecked; }
    bool isLargeWindowChecked() const override { return largeChecked; }
    bool isSquareChecked() const override { return squareChecked; }

    bool isExportPanelVisible() const override { return exportPanelVisible; }
    void setExportPanelVisible(bool visible) override { exportPanelVisible = visible; }
    void setConfirmExportEnabled(bool enabled) override { confirmEnabled = enabled; }

    void setLocateTimerInterval(int milliseconds) override;

    std::optional<std::string> askOpenPath(const pixel::FileDialogSettings& dialog) override;
    std::optional<std::string> askSavePath(const pixel::FileDialogSettings& dialog,
                                           const std::string& fileName) override;
    void showMessage(const std::string& text, int flags, const std::string& title) override;

    pixel::ScreenPoint windowPosition() const override { return position; }
    int windowWidth() const override { return windowSize.width; }
    void setWindowSize(int width, int height) override { windowSize = {width, height}; }
    void hideWindow() override;
    void showWindow() override;
    void minimizeWindow() override { minimized = true; }
    void closeAndExit() override { exited = true; }
    void setTitleButtonLefts(int minimizeLeft, int closeLeft) override {
        titleButtonLefts = {minimizeLeft, closeLeft};
    }
    void registerDropTarget() override { dropTargetRegistered = true; }
    void showInstructions(const std::string& pageAddress) override {
        instructionPages.push_back(pageAddress);
    }

    // What the window shows in the rectangle: 图片框1 stretched, the grid over it and 画板1 over
    // both when visible; white elsewhere. With passingCandidate set, the capture of a box
    // 10·N wide is all black when it answers true for N and all white otherwise.
    platform::ByteBuffer captureRectangle(int left, int top, int right, int bottom) override;

    // The grid as the user sees it: the visible lines of the slots, each with its colour.
    std::vector<pixel::GridLine> visibleColumns() const;
    std::vector<pixel::GridLine> visibleRows() const;

    // Controls, at the window's start state.
    std::string moduleCount = "25";
    bool moduleCountEnabled = true;
    int moduleCountFocused = 0;
    platform::ByteBuffer picture;
    QImage shownPicture;
    int pictureSettings = 0;
    pixel::BoxSize pictureBox{125, 125};
    pixel::CanvasImage canvas1{272, 272, false};
    pixel::CanvasImage canvas2{25, 25, false};
    pixel::GridLine verticalTemplate{20, 65, 1, 125, 0x0000FF, false};
    pixel::GridLine horizontalTemplate{20, 65, 125, 1, 0x0000FF, false};
    pixel::GridSlots gridColumns;
    pixel::GridSlots gridRows;
    std::string data = "http://www.example.com/";
    std::pair<int, int> selection{-1, -1};
    bool trimChecked = true;
    bool largeChecked = false;
    bool squareChecked = true;
    bool exportPanelVisible = false;
    std::optional<bool> confirmEnabled;
    int timerInterval = 0;
    pixel::ScreenPoint position{50, 50};
    pixel::BoxSize windowSize{730, 725};
    bool windowVisible = true;
    bool minimized = false;
    bool exited = false;
    bool dropTargetRegistered = false;
    std::pair<int, int> titleButtonLefts{647, 675};
    std::vector<std::string> instructionPages;
    std::function<bool(int candidate)> passingCandidate;

    // What the user saw, in order; events also holds "hide", "show", "message" and "timer <ms>".
    std::vector<RecordedMessage> messages;
    std::vector<pixel::FileDialogSettings> openDialogs;
    std::vector<RecordedSaveDialog> saveDialogs;
    std::vector<std::string> moduleCountTexts;
    std::vector<std::string> events;
    std::vector<std::array<int, 4>> captureRectangles; // left, top, right, bottom

    // Dialog answers, first first; an empty script or nullopt is the user's cancel.
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    // Runs while a message box is shown, as events that arrive meanwhile would.
    std::function<void()> duringMessage;
};
