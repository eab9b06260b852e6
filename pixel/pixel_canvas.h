#pragma once

#include "platform/byte_buffer.h"

#include <cstdint>

namespace pixel {

// A canvas of the pixel window (画板1 shows captures, 画板2 holds the module bitmap).
// Colours are integers with red in the lowest byte (0x00BBGGRR); white is 0xFFFFFF.
class PixelCanvas {
public:
    virtual ~PixelCanvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // A new size; what lay inside both sizes stays, the rest is white.
    virtual void setSize(int width, int height) = 0;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    // White over the whole present size.
    virtual void clear() = 0;
    // Draws an encoded picture from the top left corner over what the canvas shows; bytes that
    // are no picture draw nothing.
    virtual void setBackgroundPicture(const platform::ByteBuffer& encoded) = 0;
    // Pixels outside the canvas read as white and are not written.
    virtual std::uint32_t pixel(int x, int y) const = 0;
    virtual void setPixel(int x, int y, std::uint32_t colour) = 0;
    // The content as an encoded picture (BMP).
    virtual platform::ByteBuffer content() const = 0;
};

} // namespace pixel
