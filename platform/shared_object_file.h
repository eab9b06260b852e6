#pragma once

#include "platform/byte_buffer.h"

#include <string>

namespace platform {

// Whether bytes hold an ELF shared object of this machine's word size whose program headers,
// loadable segments and section headers all lie inside it. dlopen maps segments beyond the end of a truncated file and
// the process then dies of SIGBUS on their first touch, so a library file is checked first.
bool isWholeSharedObject(const ByteBuffer& bytes);

// The same for the regular file at path (read through readRegularFile); false when it cannot be read.
bool isWholeSharedObjectFile(const std::string& path);

} // namespace platform
