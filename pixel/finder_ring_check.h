#pragma once

#include "pixel/pixel_canvas.h"

namespace pixel {

// Whether the module centres of the three finder patterns' dark outer rings are all dark in a
// capture of a symbol shown candidateCount modules across: seven groups of twelve samples,
// read in their fixed order up to the first light one.
bool finderRingsDark(const PixelCanvas& capture, int candidateCount, int darkThreshold);

} // namespace pixel
