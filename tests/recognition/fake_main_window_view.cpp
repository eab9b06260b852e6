/*
 * Keeps what the main window is told to show in public fields and feeds its dialogs from queued
 * answers. A dialog call logs its arguments first and then takes one answer from the front of its
 * queue, so a test fills the queue before the call and reads the log after it. Hiding, showing and
 * messages share one event list, which lets a test check their order.
 */
#include "fake_main_window_view.h"

namespace {

std::optional<std::string> nextAnswer(std::deque<std::optional<std::string>>& answers) {
    // Must come before front(), which is undefined on an empty deque; a test that queues nothing
    // thereby gets a cancel.
    if (answers.empty())
        return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

void FakeMainWindowView::setSourcePicture(const platform::ByteBuffer& encoded) { sourcePicture = encoded; }

void FakeMainWindowView::setPreviewPicture(const platform::ByteBuffer& encoded) {
    previewPicture = encoded;
    ++previewSettings;
}

void FakeMainWindowView::showBalloon(int screenX, int screenY, const std::string& text) {
    balloons.push_back({screenX, screenY, text});
}

std::optional<std::string> FakeMainWindowView::askOpenPath(const std::string& filter) {
    openFilters.push_back(filter);
    return nextAnswer(openAnswers);
}

std::optional<std::string> FakeMainWindowView::askSavePath(const std::string& filter, const std::string& startName) {
    saveDialogs.push_back({filter, startName});
    return nextAnswer(saveAnswers);
}

void FakeMainWindowView::hideWindow() {
    visible = false;
    events.push_back("hide");
}

void FakeMainWindowView::showWindow() {
    visible = true;
    events.push_back("show");
}

void FakeMainWindowView::showMessage(const std::string& text, int flags, const std::string& title) {
    messages.push_back({text, flags, title});
    events.push_back("message");
}

void FakeMainWindowView::checkExport(recognition::ExportFormat format) {
    pdfChecked = format == recognition::ExportFormat::Pdf;
    jpgChecked = format == recognition::ExportFormat::Jpg;
    tifChecked = format == recognition::ExportFormat::Tif;
}
