#pragma once

#include <array>
#include <string>

namespace decode {

// A point in pixels of the decoded picture, x to the right and y downwards.
struct PointF {
    double x = 0;
    double y = 0;
};

// Corners P0 top-left, P1 top-right, P2 bottom-right, P3 bottom-left of the module grid,
// as the symbol's finder patterns orient it.
using Corners = std::array<PointF, 4>;

// One symbol as the library hands it out.
struct DecodedSymbol {
    Corners corners;
    int version = 0;  // 1..40
    int level = 0;    // 0 L, 1 M, 2 Q, 3 H
    std::string text; // UTF-8
};

} // namespace decode
