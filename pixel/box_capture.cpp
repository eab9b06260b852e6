/*
 * Reads the picture box off the screen and lays the capture on the canvas. Position and size are
 * taken at the call: a window at (100, 200) with a 290 pixel box gives (120, 265) to (410, 555).
 */
#include "pixel/box_capture.h"

namespace pixel {

namespace {

constexpr int pictureBoxLeft = 20;
constexpr int pictureBoxTop = 65;

} // namespace

platform::ByteBuffer capturePictureBox(PixelWindowView& view) {
    const ScreenPoint window = view.windowPosition();
    const BoxSize box = view.pictureBoxSize();
    const int left = window.x + pictureBoxLeft;
    const int top = window.y + pictureBoxTop;
    return view.captureRectangle(left, top, left + box.width, top + box.height);
}

void showCaptureOnCanvas(PixelWindowView& view, PixelCanvas& canvas, const platform::ByteBuffer& capture) {
    const BoxSize box = view.pictureBoxSize();
    canvas.setSize(box.width, box.height);
    canvas.setVisible(true);
    canvas.setBackgroundPicture(capture);
}

} // namespace pixel
