#pragma once

#include "recognition/export_kind.h"
#include "recognition/main_window_view.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// A main window that records what a user would see and answers its dialogs from a script.
struct RecordedMessage {
    std::string text;
    int flags = 0;
    std::string title;
    bool operator==(const RecordedMessage&) const = default;
};

struct RecordedBalloon {
    int x = 0;
    int y = 0;
    std::string text;
    bool operator==(const RecordedBalloon&) const = default;
};

struct RecordedSaveDialog {
    std::string filter;
    std::string startName;
    bool operator==(const RecordedSaveDialog&) const = default;
};

class FakeMainWindowView : public recognition::MainWindowView {
public:
    std::string dataText() const override { return data; }
    void setDataText(const std::string& cp936Text) override { data = cp936Text; }
    int levelIndex() const override { return level; }
    void setLevelIndex(int index) override { level = index; }
    int versionIndex() const override { return version; }
    void setVersionIndex(int index) override { version = index; }
    int maskIndex() const override { return mask; }
    void setMaskIndex(int index) override { mask = index; }
    bool isPdfChecked() const override { return pdfChecked; }
    bool isJpgChecked() const override { return jpgChecked; }
    bool isTifChecked() const override { return tifChecked; }
    void setSourcePicture(const platform::ByteBuffer& encoded) override;
    void setPreviewPicture(const platform::ByteBuffer& encoded) override;
    void showBalloon(int screenX, int screenY, const std::string& text) override;
    std::optional<std::string> askOpenPath(const std::string& filter) override;
    std::optional<std::string> askSavePath(const std::string& filter, const std::string& startName) override;
    void hideWindow() override;
    void showWindow() override;
    recognition::PixelRect windowFrame() const override { return frame; }
    recognition::PixelRect clientArea() const override { return client; }
    recognition::PixelRect maskStepperRect() const override { return stepper; }
    void showMessage(const std::string& text, int flags, const std::string& title) override;

    // Checks the radio button of format and unchecks the other two, as the group does.
    void checkExport(recognition::ExportFormat format);

    // Controls, at the main window's start state.
    std::string data;
    int level = 3;
    int version = 0;
    int mask = 0;
    bool pdfChecked = true;
    bool jpgChecked = false;
    bool tifChecked = false;
    platform::ByteBuffer sourcePicture;
    platform::ByteBuffer previewPicture;
    int previewSettings = 0; // how often 图片框后 was set: one per regeneration
    bool visible = true;
    recognition::PixelRect frame{100, 50, 530, 390};
    recognition::PixelRect client{0, 0, 524, 342};
    recognition::PixelRect stepper{288, 3, 44, 22};

    // What the user saw, in order; events also holds "hide", "show" and "message".
    std::vector<RecordedMessage> messages;
    std::vector<RecordedBalloon> balloons;
    std::vector<std::string> openFilters;
    std::vector<RecordedSaveDialog> saveDialogs;
    std::vector<std::string> events;

    // Dialog answers, first first; an empty script or nullopt is the user's cancel.
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
};
