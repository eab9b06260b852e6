#pragma once

#include <QKeyEvent>

namespace shell {

// The Windows virtual-key code of a Qt key press: Enter 13 from either Enter key, letters and
// digits their upper-case ASCII code, the keys the logic does not look at 0.
int windowsKeyCode(const QKeyEvent& event);

// Shift 1, Ctrl 2, Alt 4, as the key-down operation receives them.
int windowsModifiers(Qt::KeyboardModifiers modifiers);

} // namespace shell
