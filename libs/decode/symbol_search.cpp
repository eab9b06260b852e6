#include "symbol_search.h"

#include "data_text.h"
#include "picture_variants.h"
#include "version_finder.h"

#include <ZXing/ReadBarcode.h>
#include <algorithm>
#include <functional>

namespace decode {

namespace {

// One way of looking at the picture: a copy of it, scaled by factor, and a binarizer.
struct Pass {
    std::function<QImage(const QImage&)> variant;
    double factor;
    ZXing::Binarizer binarizer;
};

int levelOf(const std::string& ecLevel) {
    static constexpr std::string_view levels = "LMQH";
    const std::size_t level = ecLevel.empty() ? std::string_view::npos : levels.find(ecLevel.front());
    return level == std::string_view::npos ? 0 : static_cast<int>(level);
}

ZXing::Results readSymbols(const QImage& grey, ZXing::Binarizer binarizer) {
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const auto hints = ZXing::DecodeHints()
                           .setFormats(ZXing::BarcodeFormat::QRCode)
                           .setTryHarder(true)
                           .setTryRotate(true)
                           .setTryDownscale(true)
                           .setBinarizer(binarizer);
    ZXing::Results results = ZXing::ReadBarcodes(view, hints);
    std::erase_if(results, [](const ZXing::Result& result) { return !result.isValid(); });
    return results;
}

// The passes after the first one, in the order tried: cheap changes of look first, then scaled
// copies (smaller for large pictures, larger for small ones where modules may be a pixel wide).
std::vector<Pass> fallbackPasses(const QImage& grey) {
    const auto same = [](const QImage& picture) { return picture; };
    std::vector<Pass> passes = {
        {invertedGrey, 1, ZXing::Binarizer::LocalAverage},
        {same, 1, ZXing::Binarizer::GlobalHistogram},
        {invertedGrey, 1, ZXing::Binarizer::GlobalHistogram},
        {contrastStretched, 1, ZXing::Binarizer::LocalAverage},
    };
    const int shorter = std::min(grey.width(), grey.height());
    const int longer = std::max(grey.width(), grey.height());
    std::vector<double> factors;
    if (shorter >= 1200)
        factors = {0.5, 0.25};
    else if (longer <= 1000)
        factors = {2, 3};
    else
        factors = {0.5};
    for (const double factor : factors) {
        passes.push_back({same, factor, ZXing::Binarizer::LocalAverage});
        passes.push_back({invertedGrey, factor, ZXing::Binarizer::LocalAverage});
    }
    return passes;
}

DecodedSymbol symbolOf(const ZXing::Result& result, double factor, const QImage& grey) {
    DecodedSymbol symbol;
    const ZXing::Position& position = result.position();
    const ZXing::PointI corners[] = {position.topLeft(), position.topRight(), position.bottomRight(),
                                     position.bottomLeft()};
    for (std::size_t i = 0; i < 4; ++i)
        symbol.corners[i] = {corners[i].x / factor, corners[i].y / factor};
    symbol.level = levelOf(result.ecLevel());
    const ZXing::ByteArray& bytes = result.bytes();
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    symbol.text = dataText(result.hasECI(), raw, result.text());
    symbol.version = findVersion(grey, symbol.corners, symbol.level, raw);
    return symbol;
}

std::vector<DecodedSymbol> symbolsOf(const ZXing::Results& results, double factor, const QImage& grey) {
    std::vector<DecodedSymbol> symbols;
    for (const ZXing::Result& result : results)
        symbols.push_back(symbolOf(result, factor, grey));
    return symbols;
}

} // namespace

std::vector<DecodedSymbol> findSymbols(const QImage& grey) {
    ZXing::Results results = readSymbols(grey, ZXing::Binarizer::LocalAverage);
    double factor = 1;
    // The version is read at full size, in the polarity that the symbols were found in.
    QImage fullSizeLook = grey;
    if (results.empty()) {
        for (const Pass& pass : fallbackPasses(grey)) {
            const QImage look = pass.factor == 1 ? pass.variant(grey) : pass.variant(scaledGrey(grey, pass.factor));
            results = readSymbols(look, pass.binarizer);
            if (!results.empty()) {
                factor = pass.factor;
                fullSizeLook = pass.factor == 1 ? look : pass.variant(grey);
                break;
            }
        }
    }
    return symbolsOf(results, factor, fullSizeLook);
}

std::vector<DecodedSymbol> findSymbolsInFirstPass(const QImage& grey) {
    return symbolsOf(readSymbols(grey, ZXing::Binarizer::LocalAverage), 1, grey);
}

} // namespace decode
