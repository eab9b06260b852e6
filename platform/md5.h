#pragma once

#include "platform/byte_buffer.h"

#include <string>
#include <string_view>

namespace platform {

// MD5 digest (RFC 1321) as 32 lower-case hexadecimal digits.
std::string md5Hex(const ByteBuffer& bytes);
std::string md5Hex(std::string_view bytes);

} // namespace platform
