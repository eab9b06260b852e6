#pragma once

#include "decoded_symbol.h"

#include <QImage>
#include <string>
#include <vector>

namespace decode {

// How zxing-cpp is asked to read a picture.
enum class Threshold {
    Local,  // the mean of each block's neighbourhood
    Global, // the valley of the histogram
    Fixed,  // mid grey
};

struct ReadSettings {
    Threshold threshold = Threshold::Local;
    bool downscale = true; // also read zxing-cpp's own reduced copies of a large picture
};

// One symbol as zxing-cpp read it, with its error-correction checks passed.
struct SymbolRead {
    Corners corners;            // in pixels of the picture read
    int level = 0;              // 0 L, 1 M, 2 Q, 3 H
    std::string dataCodewords;  // after error correction, before the segments are decoded
    std::string bytes;          // the data bytes of every segment, as stored
    std::string decoderText;    // zxing-cpp's own UTF-8 reading of the bytes
    bool declaresCharacterSet = false; // an ECI names the character set
};

// Every symbol that zxing-cpp reads in the grey picture (Format_Grayscale8).
std::vector<SymbolRead> readSymbols(const QImage& grey, const ReadSettings& settings);

} // namespace decode
