#pragma once

#include <cstdint>

namespace pixel {

// Every module of the displayed symbol covers modulePitch x modulePitch pixels; module (column c,
// row r), both from 0 at the top left, has its centre at (10·c + 5, 10·r + 5).
inline constexpr int modulePitch = 10;
inline constexpr int smallestModuleCount = 12;

// A colour (0x00BBGGRR) is dark when red, green and blue are each below threshold; the highest
// byte is not looked at.
constexpr bool isDark(std::uint32_t colour, int threshold) {
    const auto below = [threshold](std::uint32_t byte) { return static_cast<int>(byte & 0xFF) < threshold; };
    return below(colour) && below(colour >> 8) && below(colour >> 16);
}

} // namespace pixel
