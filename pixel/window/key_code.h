#pragma once

#include <Qt>

class QKeyEvent;

namespace pixelwindow {

// The key code that the pixel edition's operations expect for a key: the keyboard's virtual
// key numbering (Enter 13, letters 65..90, keypad digits 96..105, keypad "+" 107, keypad "-"
// 109, main "-" 189...). A key is told apart from its keypad twin by Qt::KeypadModifier.
// 0 for a key without such a code.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int virtualKeyCode(const QKeyEvent& event);

// The modifier state of a key event: 1 Ctrl, 2 Shift, 4 Alt, summed; the keypad modifier
// does not count, so Ctrl with a keypad key is "Ctrl alone" (1).
int modifierState(Qt::KeyboardModifiers modifiers);

} // namespace pixelwindow
