#pragma once

#include "platform/byte_buffer.h"

#include <string>
#include <string_view>

namespace recognition {

// The name of a working file: data directory (ending in "/") + MD5 digest of content as
// hexadecimal text + time stamp + extension.
std::string workingFileName(const std::string& dataDirectory, std::string_view content, const std::string& timeStamp,
                            const std::string& extension);
std::string workingFileName(const std::string& dataDirectory, const platform::ByteBuffer& content,
                            const std::string& timeStamp, const std::string& extension);

// The milliseconds since system start as decimal text, the time stamp of intake and preview files.
std::string tickStamp();

} // namespace recognition
