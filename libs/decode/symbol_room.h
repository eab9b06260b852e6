#pragma once

#include <QSize>

namespace decode {

// Whether a picture of this size is wide and tall enough to hold a symbol: version 1 is 21
// modules across, and a module takes a pixel at the least. A narrower picture holds none and
// is answered without decoding its pixels.
bool hasRoomForASymbol(const QSize& size);

} // namespace decode
