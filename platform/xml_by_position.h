#pragma once

#include "platform/byte_buffer.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Limits that no document read here comes near; a document beyond any of them reads as one
// that holds no XML, before the document tree is built (its cost grows with the square of the
// nesting depth).
inline constexpr std::size_t xmlMaxBytes = 1024 * 1024;
inline constexpr int xmlMaxDepth = 64;
// Every attribute takes an '=', so this bounds the attributes before any reader sees them
// (Qt's readers spend time growing with the square of one element's attributes).
inline constexpr std::size_t xmlMaxEqualsSigns = 1024;

// The texts (UTF-8) of the first count child elements of the document's first element, item k
// at index k - 1; an item that is missing, or every item when the bytes hold no XML document
// or one beyond the limits above, is the empty text.
std::vector<std::string> xmlItemsByPosition(const ByteBuffer& document, int count);

} // namespace platform
