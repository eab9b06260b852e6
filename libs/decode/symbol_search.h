#pragma once

#include "found_symbol.h"

#include <vector>

namespace decode {

// Every symbol of the picture: the first pass reads it, or else the first retry that reads
// anything at all; then that pass again on the picture with the found symbols blanked out, as
// often as it finds more.
std::vector<FoundSymbol> searchSymbols(const SearchPicture& picture);

} // namespace decode
