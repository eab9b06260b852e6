#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace decode {

// The UTF-8 text of bytes that carry no word on their character set, read as GBK (code page
// 936) or as Shift_JIS (code page 932), whichever reading looks more like real text: kana and
// the common (level-1) kanji mark Shift_JIS; GB2312 hanzi mark GBK, and so do bytes that would
// make half-width katakana in the Shift_JIS reading. GBK when both look alike; nothing when the
// bytes are neither.
std::optional<std::string> gbkOrShiftJisText(std::string_view bytes);

} // namespace decode
