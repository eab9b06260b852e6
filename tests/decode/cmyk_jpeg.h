#pragma once

#include <QImage>
#include <string>

namespace decodetest {

// Saves the picture as a CMYK JPEG with an Adobe marker, the inverted values that print
// workflows write (255 no ink); false when the file cannot be written.
bool saveCmykJpeg(const QImage& picture, const std::string& path);

} // namespace decodetest
