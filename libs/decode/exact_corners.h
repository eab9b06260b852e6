#pragma once

#include "found_symbol.h"

#include <QImage>
#include <vector>

namespace decode {

// The symbols with their corners read again from the full-size grey picture, in the region
// around each one: corners found in a reduced copy (the search's own or zxing-cpp's) are only
// as exact as a pixel of that copy. A symbol that does not read there keeps its corners.
std::vector<FoundSymbol> withExactCorners(std::vector<FoundSymbol> symbols, const QImage& full);

} // namespace decode
