#pragma once

#include <cstdint>
#include <string>

namespace pixel {

// What the decoder package reads of the first symbol in a picture file: its data text (code
// page 936) and the corners P0 (left top) and P2 (right bottom). Any further symbol is ignored.
struct FirstSymbol {
    std::int32_t status = 7; // the decoder package's status; 0 when a symbol was found
    std::string dataText;
    int left = 0, top = 0, right = 0, bottom = 0;
};

FirstSymbol decodeFirstSymbol(const std::string& pictureFile);

} // namespace pixel
