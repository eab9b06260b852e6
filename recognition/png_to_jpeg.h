#pragma once

#include "platform/byte_buffer.h"

namespace recognition {

// Decodes an encoded picture (PNG and the other formats Qt reads) and encodes it as JPEG at the
// encoder's default quality, same width and height; transparent pixels come out white.
// Empty when it does not decode, is larger than the picture object takes, or cannot be encoded.
platform::ByteBuffer ConvertImageToJpeg(const platform::ByteBuffer& encoded);

} // namespace recognition
