#pragma once

#include <QColor>

// Colours that the pixel window's pictures and controls share.
namespace pixelwindow {

inline QColor titleBarColour() {
    return QColor(0x2B, 0x57, 0x97);
}
inline QColor closeButtonColour() {
    return QColor(0xC7, 0x50, 0x50);
}
// The ground of the export panel, around its card.
inline QColor panelGroundColour() {
    return QColor(0xE9, 0xEE, 0xF4);
}
// The unmarked grid lines: a light blue that stands apart from magenta on black and white.
inline QColor gridLineColour() {
    return QColor(0x3C, 0x9C, 0xF0);
}

} // namespace pixelwindow
