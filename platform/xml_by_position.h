#pragma once

#include "platform/byte_buffer.h"

#include <string>
#include <vector>

namespace platform {

// The texts (UTF-8) of the first count child elements of the document's first element, item k
// at index k - 1; an item that is missing, or every item when the bytes hold no XML document,
// is the empty text.
std::vector<std::string> xmlItemsByPosition(const ByteBuffer& document, int count);

} // namespace platform
