#pragma once

#include <cstddef>

namespace decode {

// The version 1..40 of a symbol at level 0 L .. 3 H that holds this many data codewords (error
// correction codewords not counted); 0 when no version holds exactly that many.
int versionOfDataCodewords(int level, std::size_t count);

} // namespace decode
