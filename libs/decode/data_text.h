#pragma once

#include <string>
#include <string_view>

namespace decode {

// The UTF-8 text of a symbol's data. A symbol that declares its character set keeps the
// decoder's conversion by it; raw bytes that are UTF-8 pass as they are; raw bytes that are
// code page 936 (GBK) are converted from it; anything else keeps the decoder's own guess.
std::string dataText(bool declaresCharacterSet, std::string_view rawBytes, const std::string& decoderText);

} // namespace decode
