/*
 * Plays the window's part in tests: setters store what they are given, dialogs answer from queues,
 * and many calls are logged for comparison. captureRectangle closes the loop by painting the
 * stored picture, grid and canvas into a bitmap for the caller to examine. Setting
 * passingCandidate replaces that painting with a plain black or white image.
 */
#include "fake_pixel_window_view.h"

#include "pixel/box_picture.h"

#include <QBuffer>
#include <QPainter>

namespace {

platform::ByteBuffer encodeBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&device, "BMP"))
        return {};
    return platform::ByteBuffer(bytes.begin(), bytes.end());
}

std::vector<pixel::GridLine> visibleLines(const pixel::GridSlots& lineSlots) {
    std::vector<pixel::GridLine> lines;
    for (const auto& slot : lineSlots)
        if (slot && slot->visible)
            lines.push_back(*slot);
    return lines;
}

QColor lineColour(std::uint32_t colour) {
    // The lowest byte is red and the third is blue, the reverse of Qt's packed RGB, so 0x0000FF
    // becomes pure red.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

FakePixelWindowView::FakePixelWindowView() = default;

void FakePixelWindowView::setModuleCountText(const std::string& text) {
    moduleCount = text;
    moduleCountTexts.push_back(text);
}

void FakePixelWindowView::setPicture(const platform::ByteBuffer& encoded) {
    picture = encoded;
    shownPicture = pixel::decodePicture(encoded);
    ++pictureSettings;
}

void FakePixelWindowView::showGrid(const pixel::GridSlots& columns, const pixel::GridSlots& rows) {
    gridColumns = columns;
    gridRows = rows;
}

void FakePixelWindowView::setLocateTimerInterval(int milliseconds) {
    timerInterval = milliseconds;
    events.push_back("timer " + std::to_string(milliseconds));
}

std::optional<std::string> FakePixelWindowView::askOpenPath(const pixel::FileDialogSettings& dialog) {
    openDialogs.push_back(dialog);
    // An exhausted queue counts as a cancel; returning here also keeps front() from being called
    // on an empty deque, which is undefined.
    if (openAnswers.empty())
        return std::nullopt;
    std::optional<std::string> answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakePixelWindowView::askSavePath(const pixel::FileDialogSettings& dialog,
                                                            const std::string& fileName) {
    saveDialogs.push_back({dialog, fileName});
    if (saveAnswers.empty())
        return std::nullopt;
    std::optional<std::string> answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

void FakePixelWindowView::showMessage(const std::string& text, int flags, const std::string& title) {
    messages.push_back({text, flags, title});
    events.push_back("message");
    // The hook runs after the message is recorded, so it already finds it in messages and events.
    if (duringMessage)
        duringMessage();
}

void FakePixelWindowView::hideWindow() {
    windowVisible = false;
    events.push_back("hide");
}

void FakePixelWindowView::showWindow() {
    windowVisible = true;
    events.push_back("show");
}

platform::ByteBuffer FakePixelWindowView::captureRectangle(int left, int top, int right, int bottom) {
    captureRectangles.push_back({left, top, right, bottom});
    QImage shot(right - left, bottom - top, QImage::Format_RGB32);
    // Qt makes a null image when a side is zero or negative, so a degenerate rectangle ends here,
    // before any painting.
    if (shot.isNull())
        return {};
    if (passingCandidate) {
        // The box is 10 pixels a module, so a 250 pixel box asks about candidate 25.
        shot.fill(passingCandidate(pictureBox.width / 10) ? Qt::black : Qt::white);
        return encodeBmp(shot);
    }
    shot.fill(Qt::white);
    // Painting uses the window's own coordinates: a window at (300, 40) captured from (320, 105)
    // shifts by (-20, -65), which puts the box drawn at (20, 65) in the bitmap's corner.
    QPainter painter(&shot);
    // Window client coordinates of the rectangle's top left corner.
    painter.translate(position.x - left, position.y - top);
    const QImage box = pixel::stretchToBox(shownPicture, pictureBox.width, pictureBox.height);
    if (!box.isNull())
        painter.drawImage(20, 65, box);
    for (const auto& lines : {visibleColumns(), visibleRows()})
        for (const pixel::GridLine& line : lines)
            painter.fillRect(line.left, line.top, line.width, line.height, lineColour(line.colour));
    if (canvas1.isVisible())
        painter.drawImage(20, 65, canvas1.image());
    // The painter must let go of the image before it is encoded.
    painter.end();
    return encodeBmp(shot);
}

std::vector<pixel::GridLine> FakePixelWindowView::visibleColumns() const {
    return visibleLines(gridColumns);
}

std::vector<pixel::GridLine> FakePixelWindowView::visibleRows() const {
    return visibleLines(gridRows);
}
