#pragma once

#include <QImage>
#include <string>

// Writes picture as a two-colour GIF (dark pixels black, the rest white), which Qt cannot write.
// The LZW stream restarts before its codes outgrow 8 bits, so every code is one byte.
bool saveBlackAndWhiteGif(const QImage& picture, const std::string& path);
