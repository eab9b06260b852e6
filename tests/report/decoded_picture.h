#pragma once

#include <string>
#include <vector>

namespace reporttest {

// A symbol as the built decode library "tavok.dll" reads it.
struct DecodedSymbol {
    std::string text; // UTF-8
    int version = 0;
    int level = -1; // 0 L .. 3 H
};

// Every symbol that the decode library finds in the picture file.
std::vector<DecodedSymbol> decodeWithLibrary(const std::string& path);

} // namespace reporttest
