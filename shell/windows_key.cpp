/*
 * Maps Qt keys and modifiers to the numeric codes that the key-down logic works with.
 */
#include "shell/windows_key.h"

#include "recognition/main_road.h"

namespace shell {

int windowsKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return recognition::enterKeyCode;
    // For these keys Qt's values equal the Windows codes, so A is 65 with or without Shift.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ||
        key == Qt::Key_Space)
        return key;
    // Qt numbers these keys far outside the Windows range, so each needs its own case.
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

// The flags add up: Shift with Ctrl gives 1 | 2 = 3.
int windowsModifiers(Qt::KeyboardModifiers modifiers) {
    int flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= recognition::shiftModifier;
    if (modifiers & Qt::ControlModifier)
        flags |= recognition::ctrlModifier;
    if (modifiers & Qt::AltModifier)
        flags |= recognition::altModifier;
    return flags;
}

} // namespace shell
