#pragma once

#include "pixel/pixel_window_view.h"
#include "platform/byte_buffer.h"

namespace pixel {

// What the screen shows of 图片框1, which sits at (20, 65) of the borderless pixel window: the
// rectangle from the window's top left + (20, 65), as large as the box, captured by the view.
platform::ByteBuffer capturePictureBox(PixelWindowView& view);

} // namespace pixel
