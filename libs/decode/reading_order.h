#pragma once

#include "decoded_symbol.h"

#include <vector>

namespace decode {

// Puts the symbols in reading order by P0: rows from top to bottom, left to right within a row.
// Two symbols stand in different rows when both their smallest and their largest corner y values
// differ by more than a quarter of the height (largest minus smallest corner y) of the symbol
// placed earlier; symbols in one row go by P0.x. The order among equals is kept.
std::vector<DecodedSymbol> inReadingOrder(std::vector<DecodedSymbol> symbols);

} // namespace decode
