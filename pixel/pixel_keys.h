#pragma once

namespace pixel {

// Key codes and the modifier state that the key operations receive; the window maps its keys.
inline constexpr int enterKey = 13;
inline constexpr int letterAKey = 65;
inline constexpr int keypadPlusKey = 107;
inline constexpr int mainMinusKey = 189; // the keypad's minus key (109) is another key
inline constexpr int ctrlAlone = 1;      // modifier state: Ctrl and no other modifier

} // namespace pixel
