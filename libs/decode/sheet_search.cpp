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

double sideOf(const Corners& corners) {
    return std::max(std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y),
                    std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y));
}

// A symbol read again where one was already found: blanking does not always hide all of it.
bool alreadyFound(const SymbolRead& symbol, const std::vector<FoundSymbol>& found) {
    const PointF centre = centreOf(symbol.corners);
    return std::any_of(found.begin(), found.end(), [&](const FoundSymbol& other) {
        const PointF otherCentre = centreOf(other.symbol.corners);
        return std::hypot(centre.x - otherCentre.x, centre.y - otherCentre.y) < sideOf(other.symbol.corners) / 2;
    });
}

// A picture that may be a sheet: more than one symbol, or one that is small beside the picture.
bool maybeASheet(const std::vector<FoundSymbol>& found, const QImage& full) {
    constexpr double smallShare = 1.0 / 6;
    return found.size() > 1 || sideOf(found.front().symbol.corners) < std::min(full.width(), full.height()) * smallShare;
}

// Overlapping squares over the picture, in full-size pixels, five of the largest found symbols
// wide and overlapping by one and a half, so that every symbol of that size lies whole, quiet
// zone and all, in one of them: zxing-cpp 1.4 pairs only so many finder patterns in one reading,
// and a sheet of dozens of symbols holds more than that.
std::vector<QRect> tilesOver(const QImage& full, const std::vector<FoundSymbol>& found) {
    double largest = 0;
    for (const FoundSymbol& one : found)
        largest = std::max(largest, sideOf(one.symbol.corners));
    const int tile = std::max(static_cast<int>(largest * 5), 400);
    const int step = tile - static_cast<int>(largest * 1.5);
    std::vector<QRect> tiles;
    for (int top = 0; top == 0 || top + tile - step < full.height(); top += step)
        for (int left = 0; left == 0 || left + tile - step < full.width(); left += step)
            tiles.emplace_back(left, top, tile, tile);
    return tiles;
}

class SheetSearch {
public:
    SheetSearch(const SearchPass& pass, const SearchPicture& picture) : m_pass(pass), m_blanked(picture) {
        // The readings after the first skip zxing-cpp's own reduced copies: the symbols that
        // crowd a sheet are small, and a large one would have stood out in the first reading.
        m_again = pass;
        m_again.settings.downscale = false;
    }

    // Keeps the symbols not found before and blanks them out; whether there was any.
    bool keep(std::vector<SymbolRead> read) {
        const std::size_t before = m_found.size();
        for (SymbolRead& symbol : read)
            if (!alreadyFound(symbol, m_found))
                m_found.push_back({std::move(symbol), m_pass});
        for (std::size_t i = before; i < m_found.size(); ++i)
            blankSymbol(m_blanked, m_found[i].symbol.corners, m_pass);
        return m_found.size() > before;
    }

    // The whole picture read again until nothing new turns up.
    void readWholeAgain() {
        while (keep(readWithPass(m_again, m_blanked))) {
        }
    }

    // Rounds over the tiles until a round finds nothing new.
    void readTiles() {
        bool more = true;
        while (more) {
            more = false;
            for (const QRect& tile : tilesOver(m_blanked.full, m_found))
                more = keep(readWithPass(m_again, m_blanked, tile)) || more;
        }
    }

    const std::vector<FoundSymbol>& found() const { return m_found; }
    std::vector<FoundSymbol> take() { return std::move(m_found); }

private:
    SearchPass m_pass;
    SearchPass m_again;
    SearchPicture m_blanked;
    std::vector<FoundSymbol> m_found;
};

} // namespace

std::vector<FoundSymbol> withTheRestOfTheSheet(const SearchPass& pass, const SearchPicture& picture,
                                               std::vector<SymbolRead> firstRead) {
    SheetSearch search(pass, picture);
    search.keep(std::move(firstRead));
    search.readWholeAgain();
    if (maybeASheet(search.found(), picture.full))
        search.readTiles();
    return search.take();
}

} // namespace decode
