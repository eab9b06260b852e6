#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pixel {

// One line of the module grid, or one of its templates 外形框1 (vertical) and 外形框2
// (horizontal): a rectangle in the pixel window's client pixels and its line colour (0x00BBGGRR).
struct GridLine {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::uint32_t colour = 0;
    bool visible = false;
    bool operator==(const GridLine&) const = default;
};

// gridColumns or gridRows: 100 slots, slot i (1..100) at index i - 1; an empty slot holds no line.
inline constexpr int gridSlotCount = 100;
using GridSlots = std::array<std::optional<GridLine>, gridSlotCount>;

} // namespace pixel
