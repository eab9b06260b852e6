#include "exact_corners.h"

#include "picture_variants.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <optional>

namespace decode {

namespace {

// The symbol's bounding box grown by a quarter of its larger side and a few pixels, so that the
// quiet zone that the detector needs lies inside, within the picture.
QRect regionAround(const Corners& corners, const QSize& pictureSize) {
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const PointF& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    const double margin = std::max(right - left, bottom - top) / 4 + 4;
    const QRect region(QPoint(static_cast<int>(std::floor(left - margin)), static_cast<int>(std::floor(top - margin))),
                       QPoint(static_cast<int>(std::ceil(right + margin)), static_cast<int>(std::ceil(bottom + margin))));
    return region.intersected(QRect(QPoint(0, 0), pictureSize));
}

// The mean distance between the corners of two readings.
double distance(const Corners& a, const Corners& b) {
    double sum = 0;
    for (std::size_t i = 0; i < 4; ++i)
        sum += std::hypot(a[i].x - b[i].x, a[i].y - b[i].y);
    return sum / 4;
}

double sideOf(const Corners& corners) { return std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y); }

// The corners of the same symbol read at full size in its region, in full-size pixels: the same
// data codewords, corners within a tenth of its side (not a neighbour of the same content).
std::optional<Corners> fullSizeCorners(const FoundSymbol& found, const QImage& full) {
    const QRect region = regionAround(found.symbol.corners, full.size());
    if (region.isEmpty())
        return std::nullopt;
    QImage look = full.copy(region);
    if (found.pass.inverted)
        look = invertedGrey(look);
    if (look.isNull())
        return std::nullopt;
    ReadSettings settings = found.pass.settings;
    settings.downscale = false;
    std::optional<Corners> best;
    double bestDistance = sideOf(found.symbol.corners) / 10;
    for (SymbolRead& again : readSymbols(look, settings)) {
        if (again.dataCodewords != found.symbol.dataCodewords)
            continue;
        for (PointF& corner : again.corners)
            corner = {corner.x + region.left(), corner.y + region.top()};
        const double off = distance(again.corners, found.symbol.corners);
        if (off < bestDistance) {
            bestDistance = off;
            best = again.corners;
        }
    }
    return best;
}

} // namespace

std::vector<FoundSymbol> withExactCorners(std::vector<FoundSymbol> symbols, const QImage& full) {
    for (FoundSymbol& found : symbols)
        if (std::optional<Corners> corners = fullSizeCorners(found, full))
            found.symbol.corners = *corners;
    return symbols;
}

} // namespace decode
