/*
 * Each function leaves its argument untouched and returns a new grey picture for another reading.
 */
#include "picture_variants.h"

namespace decode {

QImage invertedGrey(const QImage& grey) {
    QImage copy = grey.copy();
    copy.invertPixels();
    return copy;
}

QImage halvedGrey(const QImage& grey) {
    // An odd last column or row is left out: width 5 gives 2, read from columns 0 to 3, so the
    // index 2 * x + 1 stays inside.
    const int width = grey.width() / 2;
    const int height = grey.height() / 2;
    QImage half(width, height, QImage::Format_Grayscale8);
    if (half.isNull())
        return half;
    // The 2 added before the division rounds to nearest: 10, 10, 11 and 11 sum to 42 and give 11,
    // not 10.
    for (int y = 0; y < height; ++y) {
        const uchar* upper = grey.constScanLine(2 * y);
        const uchar* lower = grey.constScanLine(2 * y + 1);
        uchar* out = half.scanLine(y);
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<uchar>((upper[2 * x] + upper[2 * x + 1] + lower[2 * x] + lower[2 * x + 1] + 2) / 4);
    }
    return half;
}

QImage doubledGrey(const QImage& grey) {
    return grey.scaled(grey.width() * 2, grey.height() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace decode
