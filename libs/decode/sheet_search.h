#pragma once

#include "found_symbol.h"

#include <vector>

namespace decode {

// The symbols that the pass read in the picture and those it reads after them: each time with
// every symbol found so far blanked out, until a reading finds nothing new; then, for what may be
// a sheet of symbols, the same in overlapping tiles of the picture. Symbols that crowd a sheet
// confuse the decoder, which pairs finder patterns of neighbours; each blanked symbol takes its
// finder patterns out of the game.
std::vector<FoundSymbol> withTheRestOfTheSheet(const SearchPass& pass, const SearchPicture& picture,
                                               std::vector<SymbolRead> firstRead);

} // namespace decode
