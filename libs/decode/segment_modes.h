#pragma once

#include <string_view>

namespace decode {

// Whether the symbol's data codewords (version 1..40) hold a Kanji-mode or a Hanzi-mode
// segment, whose characters are Shift_JIS or GB2312 by the mode itself.
bool hasDoubleByteModeSegment(std::string_view dataCodewords, int version);

} // namespace decode
