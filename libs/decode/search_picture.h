#pragma once

#include <QImage>

namespace decode {

// A picture to search for symbols: its grey pixels at full size and the copy that the passes
// read first, half of each side for a large picture: zxing-cpp reads it in a quarter of the time
// and still reads modules that are four pixels wide at full size.
struct SearchPicture {
    QImage full;       // Format_Grayscale8
    QImage reduced;    // Format_Grayscale8; the full picture itself when small
    int reduction = 1; // 1 or 2: full-size pixels per reduced pixel along each side
};

// The grey picture (Format_Grayscale8) with its reduced copy; empty pictures on lack of memory.
SearchPicture searchPictureOf(QImage full);

} // namespace decode
