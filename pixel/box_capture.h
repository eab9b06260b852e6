#pragma once

#include "pixel/pixel_window_view.h"
#include "platform/byte_buffer.h"

namespace pixel {

// What the screen shows of 图片框1, which sits at (20, 65) of the borderless pixel window: the
// rectangle from the window's top left + (20, 65), as large as the box, captured by the view.
platform::ByteBuffer capturePictureBox(PixelWindowView& view);

// Lays a capture of 图片框1 on canvas: sized to the box as it is now, shown, the capture as its
// background, so that its pixels can be read.
void showCaptureOnCanvas(PixelWindowView& view, PixelCanvas& canvas, const platform::ByteBuffer& capture);

} // namespace pixel
