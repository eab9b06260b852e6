#pragma once

#include "search_pass.h"

namespace decode {

// A symbol that a pass read, corners in pixels of the full-size picture.
struct FoundSymbol {
    SymbolRead symbol;
    SearchPass pass;
};

} // namespace decode
