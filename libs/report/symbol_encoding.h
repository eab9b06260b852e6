#pragma once

#include "libs/report/module_matrix.h"
#include "libs/report/symbol_request.h"

#include <optional>

namespace report {

// The symbol of the request: the text's UTF-8 bytes in numeric, alphanumeric or byte mode,
// the level never raised. Nothing when the text is empty, the level is not 1..4 or the text
// does not fit version 40 at that level.
std::optional<ModuleMatrix> encodeSymbol(const SymbolRequest& request);

} // namespace report
