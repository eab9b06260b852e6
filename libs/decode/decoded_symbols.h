#pragma once

#include "decoded_symbol.h"
#include "found_symbol.h"

#include <vector>

namespace decode {

// What the library hands out for each found symbol: corners, level, version and UTF-8 text.
std::vector<DecodedSymbol> decodedSymbolsOf(const std::vector<FoundSymbol>& found);

} // namespace decode
