#pragma once

#include <array>
#include <string>
#include <vector>

namespace testsupport {

// The built decode library, loaded the way the program loads it (dlopen by absolute path).
struct DecodeLibrary {
    int (*decodePictureFile)(const char*) = nullptr;
    int (*getDecodeVersion)(int) = nullptr;
    int (*getDecodeLevel)(int) = nullptr;
    const char* (*getDecodeDataString)(int) = nullptr;
    int (*getSymbolePosition)(int, int*) = nullptr;
    void (*freeAllocateMemory)() = nullptr;
};

// Loaded once per test program; the test fails when a function is missing.
const DecodeLibrary& decodeLibrary();

struct SymbolResult {
    int version = 0;
    int level = -1;
    std::string text;
    std::array<int, 8> points{}; // x0, y0, x1, y1, x2, y2, x3, y3
};

struct DecodeOutcome {
    int count = 0;
    std::vector<SymbolResult> symbols;
};

// DecodePictureFile, every symbol's results read, then FreeAllocateMemory.
DecodeOutcome decodeFile(const std::string& path);

} // namespace testsupport
