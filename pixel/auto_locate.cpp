// The automatic location of the module count from the finder patterns.
#include "pixel/box_capture.h"
#include "pixel/finder_ring_check.h"
#include "pixel/module_pitch.h"
#include "pixel/number_text.h"
#include "pixel/operation_guard.h"
#include "pixel/pixel_texts.h"

namespace pixel {

namespace {

constexpr int firstCandidate = 13;

} // namespace

// Shows the picture at one candidate size after another, captures it and tests the finder rings.
// Neighbouring sizes can pass too, so the search counts the passes and settles on the middle one.
// When nothing passes, the text and box size stay at the last candidate and the grid stays
// cleared.
void PixelEdition::AutoLocateModuleCount() {
    const Operation operation(*this, [this] { AutoLocateModuleCount(); });
    if (operation.deferred())
        return;
    m_view.setModuleCountEnabled(false);
    ClearModuleGrid();
    int run = 0;
    bool ended = false;
    PixelCanvas& canvas = m_view.captureCanvas();
    for (int candidate = firstCandidate; candidate <= m_globals.maxModuleCount; ++candidate) {
        // The capture is taken from the screen, so a canvas still showing the previous candidate
        // would be captured instead of the picture.
        canvas.setVisible(false);
        canvas.clear();
        m_view.setModuleCountText(numberText(candidate));
        m_view.setPictureBoxSize(modulePitch * candidate, modulePitch * candidate);
        const platform::ByteBuffer capture = capturePictureBox(m_view);
        wait(50);
        showCaptureOnCanvas(m_view, canvas, capture);
        const bool passed = finderRingsDark(canvas, candidate, m_globals.darkThreshold);
        if (passed)
            ++run;
        if (run > 0 && ended) {
            finishLocation(candidate, run);
            return;
        }
        if (run > 0 && !passed)
            ended = true;
    }
    if (run > 0) {
        finishLocation(m_globals.maxModuleCount + 1, run);
        return;
    }
    m_view.setModuleCountEnabled(true);
    showMessage(locateFailedMessage, plainMessage, noticeTitle);
}

// stopCount lies two past the last pass: passes at 28, 29 and 30 and a failure at 31 stop at 32,
// giving 32 - 3 / 2 - 2 = 29.
void PixelEdition::finishLocation(int stopCount, int run) {
    m_view.setModuleCountText(numberText(stopCount - run / 2 - 2));
    ApplyModuleCount();
    m_view.setModuleCountEnabled(true);
}

void PixelEdition::OnLocateTimer() {
    const Operation operation(
        *this, [this] { OnLocateTimer(); }, true);
    if (operation.deferred())
        return;
    m_view.setLocateTimerInterval(0);
    AutoLocateModuleCount();
}

} // namespace pixel
