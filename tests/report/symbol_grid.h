#pragma once

#include <QImage>
#include <QRect>

namespace reporttest {

// The smallest rectangle holding every dark pixel (grey below 128); empty when there is none.
QRect darkBounds(const QImage& image);

// The module at column x, row y of a symbol of modules per side that fills bounds.
bool moduleIsDark(const QImage& image, const QRect& bounds, int modules, int x, int y);

// The level bits (1 L, 0 M, 3 Q, 2 H) and mask pattern 0..7 of the symbol's format
// information, read from its copy beside the top left finder pattern.
struct FormatInformation {
    int levelBits = -1;
    int mask = -1;
};
FormatInformation readFormatInformation(const QImage& image, const QRect& bounds, int modules);

} // namespace reporttest
