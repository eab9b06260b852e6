#pragma once

#include "platform/byte_buffer.h"

#include <QImage>

namespace pixel {

// Each pixel of the module bitmap becomes a checkBitmapScale x checkBitmapScale block.
inline constexpr int checkBitmapScale = 20;

// The module bitmap (width x width pixels) enlarged twenty-fold, as the bytes of a 24-bit BMP
// file; empty for an empty bitmap or one whose enlargement exceeds the pixel limit.
platform::ByteBuffer checkBitmapBmp(const QImage& moduleBitmap);

} // namespace pixel
