#pragma once

#include <string>

namespace recognition {

// What a symbol is regenerated from, as the main window's controls hold it.
struct SymbolParameters {
    std::string dataText; // code page 936
    int levelIndex = 0;   // 0 "L 7%", 1 "M 15%", 2 "Q 25%", 3 "H 30%"
    int versionIndex = 0; // 0..40, 0 lets the engine choose
    int maskIndex = 0;    // 0..8, 0 lets the engine choose
};

} // namespace recognition
