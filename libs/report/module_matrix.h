#pragma once

#include <cstdint>
#include <vector>

namespace report {

// The modules of a QR Code symbol without its quiet zone, row by row.
struct ModuleMatrix {
    int size = 0;                   // modules per side
    std::vector<std::uint8_t> dark; // size * size, 1 = dark

    bool isDark(int x, int y) const { return dark[static_cast<std::size_t>(y * size + x)] != 0; }
};

// A horizontal run of dark modules.
struct ModuleRun {
    int row = 0;
    int firstColumn = 0;
    int length = 0;
};

// The dark modules as maximal horizontal runs, top row first, left to right.
std::vector<ModuleRun> darkRuns(const ModuleMatrix& matrix);

} // namespace report
