#include "pixel/check_bitmap.h"

namespace pixel {

bool enlargeModuleBitmap(const platform::Picture& moduleBitmap, platform::Picture& checkBitmap) {
    const int width = moduleBitmap.width();
    if (!checkBitmap.createBlank(checkBitmapScale * width, checkBitmapScale * width))
        return false;
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = moduleBitmap.pixel(x, y);
            for (int dy = 0; dy < checkBitmapScale; ++dy)
                for (int dx = 0; dx < checkBitmapScale; ++dx)
                    checkBitmap.setPixel(checkBitmapScale * x + dx, checkBitmapScale * y + dy, colour);
        }
    return true;
}

} // namespace pixel
