/*
 * Describes the ways of reading one picture as passes and carries them out. readWithPass turns the
 * region into pixels of the copy that the pass reads, has pictureFor cut, double or invert it,
 * reads the symbols and maps their corners back. Coordinates thus move between full size, the copy
 * and the picture handed to the reader.
 */
#include "search_pass.h"

#include "picture_variants.h"

#include <algorithm>
#include <new>

namespace decode {

namespace {

// A picture whose longer side is at most this long is also read at twice its size.
constexpr int doubledUpToSide = 1000;

// The part of the copy that the pass reads, region given in pixels of that copy.
QImage pictureFor(const SearchPass& pass, const SearchPicture& picture, const QRect& region) {
    const QImage& copy = pass.picture == PassPicture::Full ? picture.full : picture.reduced;
    // Cutting comes before doubling and inverting, so that only the region's pixels are enlarged
    // or copied again.
    const QImage source = region.isNull() ? copy : copy.copy(region.intersected(copy.rect()));
    QImage look = pass.picture == PassPicture::Doubled ? doubledGrey(source) : source;
    return pass.inverted ? invertedGrey(look) : look;
}

double fullSizePixelsPerPixel(const SearchPass& pass, const SearchPicture& picture) {
    switch (pass.picture) {
    case PassPicture::Full: return 1;
    // At reduction 1 a corner at 50 in the doubled picture lies at 25 in full size.
    case PassPicture::Doubled: return picture.reduction / 2.0;
    case PassPicture::Reduced: break;
    }
    return picture.reduction;
}

} // namespace

SearchPass firstPass() { return {"first", PassPicture::Reduced, false, {Threshold::Local, true}}; }

std::vector<SearchPass> retryPasses(const SearchPicture& picture) {
    std::vector<SearchPass> passes = {
        {"fixed_threshold", PassPicture::Reduced, false, {Threshold::Fixed, true}},
        {"global_threshold", PassPicture::Reduced, false, {Threshold::Global, true}},
        {"inverted", PassPicture::Reduced, true, {Threshold::Local, true}},
    };
    // At reduction 1 the reduced copy already has every pixel, so a small picture is enlarged
    // instead.
    if (picture.reduction > 1)
        passes.push_back({"full_size", PassPicture::Full, false, {Threshold::Local, false}});
    else if (std::max(picture.full.width(), picture.full.height()) <= doubledUpToSide)
        passes.push_back({"doubled", PassPicture::Doubled, false, {Threshold::Local, false}});
    return passes;
}

std::vector<SymbolRead> readWithPass(const SearchPass& pass, const SearchPicture& picture, const QRect& region) {
    // A doubled pass cuts its region from the reduced copy before enlarging, so its region is
    // divided by the reduction as well.
    const int copyReduction = pass.picture == PassPicture::Full ? 1 : picture.reduction;
    const QRect copyRegion = region.isNull() ? QRect()
                                             : QRect(region.left() / copyReduction, region.top() / copyReduction,
                                                     region.width() / copyReduction, region.height() / copyReduction);
    const QImage look = pictureFor(pass, picture, copyRegion);
    // Thrown because an empty result would tell the caller that the picture was read and held no
    // symbol.
    if (look.isNull())
        throw std::bad_alloc();
    std::vector<SymbolRead> symbols = readSymbols(look, pass.settings);
    const double scale = fullSizePixelsPerPixel(pass, picture);
    // Taken from the rounded-down region, not the given one: left 401 at reduction 2 is cut at
    // copy column 200, which is 400 at full size. Without a region the origin is 0, 0.
    const QPoint origin = copyRegion.topLeft() * copyReduction;
    for (SymbolRead& symbol : symbols)
        for (PointF& corner : symbol.corners)
            corner = {corner.x * scale + origin.x(), corner.y * scale + origin.y()};
    return symbols;
}

} // namespace decode
