#pragma once

#include "search_picture.h"
#include "zxing_reader.h"

#include <QRect>
#include <vector>

namespace decode {

// Which copy of the picture a pass reads.
enum class PassPicture {
    Reduced, // the copy that the first pass reads
    Full,    // every pixel, for small symbols in a large picture
    Doubled, // twice the reduced copy's sides, for modules of a pixel or two
};

// One way of reading the picture: a copy of it, maybe inverted, and how zxing-cpp reads that.
struct SearchPass {
    const char* name = "";
    PassPicture picture = PassPicture::Reduced;
    bool inverted = false; // for light symbols on dark ground
    ReadSettings settings;
};

// The first pass: the reduced copy as it is, by local thresholds, zxing-cpp's own reduced copies too.
SearchPass firstPass();

// The passes tried, cheapest first, when the first one reads nothing in this picture.
std::vector<SearchPass> retryPasses(const SearchPicture& picture);

// The symbols that the pass reads in the picture, or in the region of it (in full-size pixels)
// when one is given; corners in pixels of the full-size picture.
std::vector<SymbolRead> readWithPass(const SearchPass& pass, const SearchPicture& picture, const QRect& region = {});

} // namespace decode
