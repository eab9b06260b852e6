#pragma once

#include "pixel/grid_line.h"

#include <string>

namespace pixel {

// The state that the pixel edition's operations share; the pixel window owns it. The plain
// values are 0 or empty until the window's creation sets them.
struct PixelGlobals {
    int maxModuleCount = 0;  // 65 in the normal window, 89 in the large one
    std::string picturePath; // path of the last picture taken in, "/" separated
    int darkThreshold = 0;   // 50: a colour is dark when red, green and blue are each below it
    GridSlots gridRows;      // horizontal grid lines
    GridSlots gridColumns;   // vertical grid lines
};

} // namespace pixel
