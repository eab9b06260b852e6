#include "picture_variants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace decode {

QImage invertedGrey(const QImage& grey) {
    QImage copy = grey.copy();
    copy.invertPixels();
    return copy;
}

QImage contrastStretched(const QImage& grey) {
    std::array<qint64, 256> histogram{};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            ++histogram[line[x]];
    }
    const qint64 tail = static_cast<qint64>(grey.width()) * grey.height() / 100;
    int low = 0, high = 255;
    for (qint64 seen = 0; low < 255 && (seen += histogram[static_cast<std::size_t>(low)]) <= tail;)
        ++low;
    for (qint64 seen = 0; high > 0 && (seen += histogram[static_cast<std::size_t>(high)]) <= tail;)
        --high;
    const int range = std::max(high - low, 1);
    std::array<uchar, 256> map{};
    for (int level = 0; level < 256; ++level)
        map[static_cast<std::size_t>(level)] = static_cast<uchar>(std::clamp((level - low) * 255 / range, 0, 255));
    QImage stretched(grey.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* in = grey.constScanLine(y);
        uchar* out = stretched.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            out[x] = map[in[x]];
    }
    return stretched;
}

QImage scaledGrey(const QImage& grey, double factor) {
    const int width = std::max(1, static_cast<int>(std::lround(grey.width() * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(grey.height() * factor)));
    return grey.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace decode
