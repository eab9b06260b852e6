#pragma once

#include "platform/picture_format.h"

#include <optional>
#include <string>

namespace recognition {

// How intake loads a picture, chosen by the last four characters of its path.
struct IntakeFormat {
    platform::PictureFormat format;
    bool convertToJpeg; // ".png": the bytes are re-encoded as JPEG and loaded as format 3
};

// ".bmp", ".gif", ".jpg", ".tif" and ".png", letter case ignored; nothing for any other ending
// (so ".jpeg" and ".tiff" are refused).
std::optional<IntakeFormat> intakeFormatOf(const std::string& path);

} // namespace recognition
