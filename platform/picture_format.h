#pragma once

#include <string_view>

namespace platform {

// The integer by which the picture object loads and saves a format.
enum class PictureFormat : int { Unknown = 0, Bmp = 1, Gif = 2, Jpeg = 3, Tiff = 6 };

// Whether the last four characters of text equal ending, letter case ignored (ASCII).
bool endsWithIgnoringCase(std::string_view text, std::string_view ending);

} // namespace platform
