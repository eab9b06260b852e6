#pragma once

#include "platform/byte_buffer.h"
#include "platform/picture.h"

#include <string>

namespace recognition {

// Decodes the rendered picture at path and returns it cut to its first symbol (P0 to P2),
// encoded as JPEG for a name ending in ".jpg" and TIFF for ".tif" (any letter case).
// Empty when no symbol is found; pictureImage then keeps what it held, and holds the crop otherwise.
platform::ByteBuffer DecodeAndCropSymbol(const std::string& path, platform::Picture& pictureImage);

} // namespace recognition
