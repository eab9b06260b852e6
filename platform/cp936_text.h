#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to code page 936, ending the text just before the first character that code page 936
// cannot hold (an invalid UTF-8 sequence or a zero character ends it the same way).
std::string utf8ToCp936UntilUnmappable(std::string_view utf8);

// Code page 936 to UTF-8; nothing when the bytes are not valid code page 936 text.
std::optional<std::string> cp936ToUtf8(std::string_view cp936);

} // namespace platform
