#pragma once

#include "platform/byte_buffer.h"

#include <string>

namespace platform {

// A path in the directory of target, beside it, at which no file exists yet; empty when that
// directory cannot be written. Nothing is left there.
std::string unusedPathBeside(const std::string& target);

// Puts the file at source in the place of target in one step (a rename within one directory);
// false when that fails, and source is then deleted.
bool moveOver(const std::string& source, const std::string& target);

// Writes bytes to a new file beside target and renames it over target, so that target holds
// either its earlier content or all of bytes; false (target untouched) when that fails.
bool replaceFile(const std::string& target, const ByteBuffer& bytes);

} // namespace platform
