#pragma once

#include <QRect>

// Places of the pixel window's controls inside the window, which has no frame.
namespace pixel_window_form {

inline constexpr char caption[] = "bellornTarnwell";
inline constexpr QRect normalWindow{50, 50, 730, 725};
inline constexpr QSize largeSize{950, 965};

inline constexpr QRect closeButton{675, 0, 49, 21};
inline constexpr QRect importButton{17, 37, 62, 24};
inline constexpr QRect exportButton{166, 37, 83, 24};
inline constexpr QRect largeWindowBox{264, 38, 116, 24};
inline constexpr QPoint pictureCorner{20, 65};
// In the export panel.
inline constexpr QRect roundButton{427, 237, 56, 24};
inline constexpr QRect confirmButton{395, 408, 120, 32};
inline constexpr QRect squarePreview{219, 269, 120, 120};

} // namespace pixel_window_form
