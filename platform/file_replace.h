#pragma once

#include "platform/byte_buffer.h"

#include <string>

namespace platform {

// Writes bytes as the new content of target: through a new file beside it that is renamed over
// it, so that target holds either its earlier content or all of bytes. A symbolic link is
// followed and the file it names is replaced; an existing file keeps its permissions, a new one
// gets those the umask leaves. Where the directory cannot be written but the file can, the file
// is written in place. False when the content could not be written whole, or the path's bytes
// cannot be held as a file name by Qt (a name that is not UTF-8); nothing is written then.
bool replaceFile(const std::string& target, const ByteBuffer& bytes);

} // namespace platform
