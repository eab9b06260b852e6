#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// A counted array of bytes: whole files, picture encodings, picture box contents.
// An empty buffer stands for "no picture".
using ByteBuffer = std::vector<std::uint8_t>;

inline ByteBuffer toByteBuffer(std::string_view text) { return ByteBuffer(text.begin(), text.end()); }

} // namespace platform
