#include "search_picture.h"

#include "picture_variants.h"

#include <algorithm>

namespace decode {

namespace {

// A picture whose shorter side has at least this many pixels is searched at half size first.
constexpr int halfSizeFromSide = 1500;

} // namespace

SearchPicture searchPictureOf(QImage full) {
    if (std::min(full.width(), full.height()) < halfSizeFromSide)
        return {full, full, 1};
    QImage reduced = halvedGrey(full);
    return {std::move(full), std::move(reduced), 2};
}

} // namespace decode
