/*
 * Wraps the picture's pixels for zxing-cpp, has it search for QR Codes with the caller's threshold
 * and downscale settings, and converts each valid result into a SymbolRead.
 */
#include "zxing_reader.h"

#include <ZXing/ReadBarcode.h>

namespace decode {

namespace {

ZXing::Binarizer binarizerOf(Threshold threshold) {
    switch (threshold) {
    case Threshold::Global: return ZXing::Binarizer::GlobalHistogram;
    case Threshold::Fixed: return ZXing::Binarizer::FixedThreshold;
    case Threshold::Local: break;
    }
    // Local leaves the switch to return here, which also gives a value outside the enum a defined
    // result.
    return ZXing::Binarizer::LocalAverage;
}

int levelOf(const std::string& ecLevel) {
    // The order of the letters is the level number: "Q" stands at index 2. Only the first
    // character counts, and empty or unknown text gives 0, the same as L.
    static constexpr std::string_view levels = "LMQH";
    const std::size_t level = ecLevel.empty() ? std::string_view::npos : levels.find(ecLevel.front());
    return level == std::string_view::npos ? 0 : static_cast<int>(level);
}

// Copying by range keeps zero bytes inside binary data, which a zero-terminated copy would cut
// off.
std::string textOf(const ZXing::ByteArray& bytes) { return std::string(bytes.begin(), bytes.end()); }

SymbolRead symbolOf(const ZXing::Result& result) {
    SymbolRead symbol;
    const ZXing::Position& position = result.position();
    // Clockwise from the top left. The grid sampler measures its sides from corner 0 to corners 1
    // and 3, so this order must stay.
    const ZXing::PointI corners[] = {position.topLeft(), position.topRight(), position.bottomRight(),
                                     position.bottomLeft()};
    for (std::size_t i = 0; i < 4; ++i)
        symbol.corners[i] = {static_cast<double>(corners[i].x), static_cast<double>(corners[i].y)};
    symbol.level = levelOf(result.ecLevel());
    // zxing-cpp 1.4 names no version; the count of data codewords tells it. Its raw bytes are
    // those codewords, marked deprecated in favour of bytes(), which holds the decoded segments.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    symbol.dataCodewords = textOf(result.rawBytes());
#pragma GCC diagnostic pop
    symbol.bytes = textOf(result.bytes());
    symbol.decoderText = result.text();
    symbol.declaresCharacterSet = result.hasECI();
    return symbol;
}

} // namespace

std::vector<SymbolRead> readSymbols(const QImage& grey, const ReadSettings& settings) {
    // The view borrows the pixels, so grey must outlive the reading. The row stride is passed
    // because QImage pads rows to four bytes: 21 grey pixels usually take 24.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const auto hints = ZXing::DecodeHints()
                           .setFormats(ZXing::BarcodeFormat::QRCode)
                           .setTryHarder(true)
                           .setTryRotate(true)
                           .setTryDownscale(settings.downscale)
                           .setBinarizer(binarizerOf(settings.threshold));
    std::vector<SymbolRead> symbols;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        if (result.isValid())
            symbols.push_back(symbolOf(result));
    return symbols;
}

} // namespace decode
