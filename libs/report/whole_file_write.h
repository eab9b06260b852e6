#pragma once

#include "platform/byte_buffer.h"

#include <string>

namespace report {

// Writes the bytes to a new file beside path and renames it to path, so that path holds either
// all of them or what it held before; false, with no file left behind, when that fails.
bool writeWholeFile(const std::string& path, const platform::ByteBuffer& bytes);

} // namespace report
