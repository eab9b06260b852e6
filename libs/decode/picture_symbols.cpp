#include "picture_symbols.h"

#include "grey_picture.h"
#include "jpeg_grey_reader.h"
#include "symbol_search.h"

#include <algorithm>
#include <optional>

namespace decode {

namespace {

// A JPEG whose shorter side has at least this many pixels is searched at half size first.
constexpr int halfSizeFromSide = 1200;

bool isLarge(QSize frame) { return frame.isValid() && std::min(frame.width(), frame.height()) >= halfSizeFromSide; }

// The symbols of the first pass on the half-size picture, corners at full size.
std::vector<DecodedSymbol> symbolsAtHalfSize(const QImage& half) {
    std::vector<DecodedSymbol> symbols = findSymbolsInFirstPass(half);
    for (DecodedSymbol& symbol : symbols)
        for (PointF& corner : symbol.corners)
            corner = {corner.x * 2, corner.y * 2};
    return symbols;
}

} // namespace

PictureSymbols findSymbolsInPicture(const QByteArray& bytes) {
    if (isJpeg(bytes) && isLarge(jpegFrameSize(bytes))) {
        const std::optional<GreyPicture> half = readJpegGrey(bytes, 2);
        if (half.has_value() && half->status != 0)
            return {half->status, {}};
        if (half.has_value())
            if (std::vector<DecodedSymbol> symbols = symbolsAtHalfSize(half->grey); !symbols.empty())
                return {0, std::move(symbols)};
    }
    const GreyPicture full = greyPictureOf(bytes);
    if (full.status != 0)
        return {full.status, {}};
    return {0, findSymbols(full.grey)};
}

} // namespace decode
