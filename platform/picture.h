#pragma once

#include "platform/byte_buffer.h"
#include "platform/picture_format.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// One raster picture: loads a file or bytes, crops itself, reads and writes pixels and saves
// itself as BMP, JPEG or TIFF. The resolution a loaded file carries is kept through a crop and
// written again on save. Colours are integers with red in the lowest byte (0x00BBGGRR).
class Picture {
public:
    // A picture whose pixels would take more than this many bytes is refused by every load.
    static constexpr std::int64_t maxPixelBytes = 256ll * 1024 * 1024;

    Picture();
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Loads by format code 1, 2, 3 or 6; the content decides when it is another known format.
    // False (and an empty picture) when the file does not decode, is too large or is no regular
    // file (platform::readRegularFile reads it by the path's own bytes).
    bool loadFile(const std::string& path, PictureFormat format);
    bool loadBytes(const ByteBuffer& bytes, PictureFormat format);

    // Keeps only the rectangle between the corners (x1, y1) and (x2, y2), in either order,
    // clamped to the picture; the row and column of the larger corner are not included.
    void crop(int x1, int y1, int x2, int y2);

    // A new white 24-bit picture of width x height; false when the size is refused.
    bool createBlank(int width, int height);

    bool isEmpty() const;
    int width() const;
    int height() const;
    // Pixels outside the picture read as 0 and are not written.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t colour);

    // Formats 1 BMP, 3 JPEG, 6 TIFF (24-bit, LZW); false / empty for an empty picture or another code.
    // The file is written only once the whole encoding is ready.
    bool saveFile(const std::string& path, PictureFormat format) const;
    ByteBuffer saveBytes(PictureFormat format) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
