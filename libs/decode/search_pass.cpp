#include "search_pass.h"

#include "picture_variants.h"

#include <algorithm>
#include <new>

namespace decode {

namespace {

// A picture whose longer side is at most this long is also read at twice its size.
constexpr int doubledUpToSide = 1000;

QImage pictureFor(const SearchPass& pass, const SearchPicture& picture) {
    const QImage& source = pass.picture == PassPicture::Full ? picture.full : picture.reduced;
    QImage look = pass.picture == PassPicture::Doubled ? doubledGrey(source) : source;
    return pass.inverted ? invertedGrey(look) : look;
}

double fullSizePixelsPerPixel(const SearchPass& pass, const SearchPicture& picture) {
    switch (pass.picture) {
    case PassPicture::Full: return 1;
    case PassPicture::Doubled: return picture.reduction / 2.0;
    case PassPicture::Reduced: break;
    }
    return picture.reduction;
}

} // namespace

SearchPass firstPass() { return {"first", PassPicture::Reduced, false, {Threshold::Local, true, false}}; }

std::vector<SearchPass> retryPasses(const SearchPicture& picture) {
    std::vector<SearchPass> passes = {
        {"pure", PassPicture::Reduced, false, {Threshold::Local, false, true}},
        {"fixed_threshold", PassPicture::Reduced, false, {Threshold::Fixed, true, false}},
        {"global_threshold", PassPicture::Reduced, false, {Threshold::Global, true, false}},
        {"inverted", PassPicture::Reduced, true, {Threshold::Local, true, false}},
    };
    if (picture.reduction > 1)
        passes.push_back({"full_size", PassPicture::Full, false, {Threshold::Local, false, false}});
    else if (std::max(picture.full.width(), picture.full.height()) <= doubledUpToSide)
        passes.push_back({"doubled", PassPicture::Doubled, false, {Threshold::Local, false, false}});
    return passes;
}

std::vector<SymbolRead> readWithPass(const SearchPass& pass, const SearchPicture& picture) {
    const QImage look = pictureFor(pass, picture);
    if (look.isNull())
        throw std::bad_alloc();
    std::vector<SymbolRead> symbols = readSymbols(look, pass.settings);
    const double scale = fullSizePixelsPerPixel(pass, picture);
    for (SymbolRead& symbol : symbols)
        for (PointF& corner : symbol.corners)
            corner = {corner.x * scale, corner.y * scale};
    return symbols;
}

} // namespace decode
