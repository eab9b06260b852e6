#pragma once

#include "decoded_symbol.h"

#include <QImage>
#include <vector>

namespace decode {

// Every QR Code symbol in the grey picture (Format_Grayscale8), in the decoder's order. When
// the first, fast pass finds none, the inverted picture, other binarizers, a stretched contrast
// and scaled copies are tried in turn.
std::vector<DecodedSymbol> findSymbols(const QImage& grey);

// The symbols that the first, fast pass of findSymbols finds, and nothing more.
std::vector<DecodedSymbol> findSymbolsInFirstPass(const QImage& grey);

} // namespace decode
