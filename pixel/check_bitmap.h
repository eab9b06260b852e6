#pragma once

#include "platform/picture.h"

namespace pixel {

// Each pixel of the module bitmap becomes a checkBitmapScale x checkBitmapScale block.
inline constexpr int checkBitmapScale = 20;

// The module bitmap enlarged twenty-fold into a blank 24-bit picture, filled row by row from the
// top and in each row from the left; false when the enlargement is refused for its size.
bool enlargeModuleBitmap(const platform::Picture& moduleBitmap, platform::Picture& checkBitmap);

} // namespace pixel
