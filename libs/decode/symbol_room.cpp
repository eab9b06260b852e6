/*
 * Tests the shorter side alone, so a 300 by 20 picture is refused.
 */
#include "symbol_room.h"

#include <algorithm>

namespace decode {

namespace {

constexpr int fewestPixelsAcross = 21;

} // namespace

bool hasRoomForASymbol(const QSize& size) { return std::min(size.width(), size.height()) >= fewestPixelsAcross; }

} // namespace decode
