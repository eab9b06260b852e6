/*
 * Orders symbols by insertion: each goes in front of the first placed symbol that goesBefore ranks
 * after it, judged by vertical extent and, within a row, by P0.x.
 */
#include "reading_order.h"

#include <algorithm>
#include <cmath>

namespace decode {

namespace {

struct VerticalExtent {
    double top;
    double bottom;
};

VerticalExtent extentOf(const DecodedSymbol& symbol) {
    const auto [low, high] = std::minmax_element(symbol.corners.begin(), symbol.corners.end(),
                                                 [](const PointF& a, const PointF& b) { return a.y < b.y; });
    return {low->y, high->y};
}

// Whether the symbol to place goes before one already placed.
bool goesBefore(const DecodedSymbol& candidate, const DecodedSymbol& placed) {
    const VerticalExtent c = extentOf(candidate);
    const VerticalExtent p = extentOf(placed);
    const double tolerance = (p.bottom - p.top) / 4;
    // With the placed symbol at y 100 to 200 the tolerance is 25: a candidate at 130 to 220 stays
    // in its row, as only the tops differ by more.
    const bool otherRow = std::abs(c.top - p.top) > tolerance && std::abs(c.bottom - p.bottom) > tolerance;
    if (otherRow)
        return c.top < p.top;
    return candidate.corners[0].x < placed.corners[0].x;
}

} // namespace

std::vector<DecodedSymbol> inReadingOrder(std::vector<DecodedSymbol> symbols) {
    std::vector<DecodedSymbol> placed;
    placed.reserve(symbols.size());
    for (DecodedSymbol& symbol : symbols) {
        // The tolerance depends on the placed symbol, so goesBefore is no strict weak ordering and
        // would not suit std::sort. Without a match the position is the end, which keeps equals in
        // order.
        const auto position = std::find_if(placed.begin(), placed.end(),
                                           [&](const DecodedSymbol& other) { return goesBefore(symbol, other); });
        placed.insert(position, std::move(symbol));
    }
    return placed;
}

} // namespace decode
