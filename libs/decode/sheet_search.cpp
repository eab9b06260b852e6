#include "sheet_search.h"

#include "symbol_blanking.h"

#include <algorithm>
#include <cmath>

namespace decode {

namespace {

PointF centreOf(const Corners& corners) {
    PointF centre;
    for (const PointF& corner : corners)
        centre = {centre.x + corner.x / 4, centre.y + corner.y / 4};
    return centre;
}

double sideOf(const Corners& corners) { return std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y); }

// A symbol read again where one was already found: blanking does not always hide all of it.
bool alreadyFound(const SymbolRead& symbol, const std::vector<FoundSymbol>& found) {
    const PointF centre = centreOf(symbol.corners);
    return std::any_of(found.begin(), found.end(), [&](const FoundSymbol& other) {
        const PointF otherCentre = centreOf(other.symbol.corners);
        return std::hypot(centre.x - otherCentre.x, centre.y - otherCentre.y) < sideOf(other.symbol.corners) / 2;
    });
}

} // namespace

std::vector<FoundSymbol> withTheRestOfTheSheet(const SearchPass& pass, const SearchPicture& picture,
                                               std::vector<SymbolRead> firstRead) {
    std::vector<FoundSymbol> found;
    // The readings after the first skip zxing-cpp's own reduced copies: the symbols that crowd a
    // sheet are small, and a large one would have stood out in the first reading.
    SearchPass again = pass;
    again.settings.downscale = false;
    SearchPicture blanked = picture;
    std::vector<SymbolRead> read = std::move(firstRead);
    for (;;) {
        const std::size_t before = found.size();
        for (SymbolRead& symbol : read)
            if (!alreadyFound(symbol, found))
                found.push_back({std::move(symbol), pass});
        if (found.size() == before)
            return found;
        for (std::size_t i = before; i < found.size(); ++i)
            blankSymbol(blanked, found[i].symbol.corners, pass);
        read = readWithPass(again, blanked);
    }
}

} // namespace decode
