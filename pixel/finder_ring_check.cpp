#include "pixel/finder_ring_check.h"

#include "pixel/module_pitch.h"

#include <array>

namespace pixel {

bool finderRingsDark(const PixelCanvas& capture, int candidateCount, int darkThreshold) {
    const int side = modulePitch * candidateCount;
    for (int j = 1; j <= 7; ++j) {
        const int along = modulePitch * j - 5;       // module j - 1 from the top or the left
        const int back = side - modulePitch * j + 5; // module N - j
        const std::array<std::array<int, 2>, 12> samples{{
            {along, 5},         // top left finder: top row
            {along, 65},        // bottom row
            {5, along},         // left column
            {65, along},        // right column
            {back, 5},          // top right finder: top row
            {back, 65},         // bottom row
            {side - 65, along}, // left column
            {side - 5, along},  // right column
            {along, side - 65}, // bottom left finder: top row
            {along, side - 5},  // bottom row
            {5, back},          // left column
            {65, back},         // right column
        }};
        for (const auto& [x, y] : samples)
            if (!isDark(capture.pixel(x, y), darkThreshold))
                return false;
    }
    return true;
}

} // namespace pixel
