#pragma once

#include "zxing_reader.h"

#include <string>

namespace decode {

// The UTF-8 text of a symbol of version 1..40. A symbol that names its character set by an ECI,
// or holds a Kanji-mode or Hanzi-mode segment, keeps zxing-cpp's text; raw bytes that are UTF-8
// pass as they are; other bytes are read as GBK or as Shift_JIS, whichever gives the more
// plausible text (GBK when both are alike); bytes that are neither keep zxing-cpp's text.
std::string dataText(const SymbolRead& symbol, int version);

} // namespace decode
