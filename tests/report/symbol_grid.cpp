#include "symbol_grid.h"

namespace reporttest {

namespace {

bool isDarkPixel(const QImage& grey, int x, int y) { return qGray(grey.pixel(x, y)) < 128; }

} // namespace

QRect darkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDarkPixel(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool moduleIsDark(const QImage& image, const QRect& bounds, int modules, int x, int y) {
    const double size = static_cast<double>(bounds.width()) / modules;
    return isDarkPixel(image, bounds.left() + static_cast<int>((x + 0.5) * size),
                       bounds.top() + static_cast<int>((y + 0.5) * size));
}

FormatInformation readFormatInformation(const QImage& image, const QRect& bounds, int modules) {
    // Bits 0..5 at (8, 0..5), 6 at (8, 7), 7 at (8, 8), 8 at (7, 8), 9..14 at (5..0, 8).
    int bits = 0;
    auto take = [&](int bit, int x, int y) { bits |= (moduleIsDark(image, bounds, modules, x, y) ? 1 : 0) << bit; };
    for (int i = 0; i <= 5; ++i)
        take(i, 8, i);
    take(6, 8, 7);
    take(7, 8, 8);
    take(8, 7, 8);
    for (int i = 9; i < 15; ++i)
        take(i, 14 - i, 8);
    const int data = (bits ^ 0x5412) >> 10;
    return {data >> 3, data & 7};
}

} // namespace reporttest
