#pragma once

#include "decoded_symbol.h"
#include "search_pass.h"

namespace decode {

// Paints the symbol with these full-size corners over in the colour of its light modules (black
// when the pass reads an inverted copy), a little beyond its edges, in the copy of the picture
// that the pass reads.
void blankSymbol(SearchPicture& picture, const Corners& corners, const SearchPass& pass);

} // namespace decode
