#pragma once

#include "decoded_symbol.h"

#include <QImage>
#include <string_view>

namespace decode {

// The version 1..40 of the symbol whose module grid has these corners in the grey picture
// (Format_Grayscale8): the candidate whose timing patterns alternate best, confirmed by the
// version information blocks from version 7 on and, among the few best of those, by its finder
// patterns standing where its grid puts them. Versions too small for the decoded data bytes
// at the level (0 L .. 3 H) are ruled out.
int findVersion(const QImage& grey, const Corners& corners, int level, std::string_view dataBytes);

} // namespace decode
