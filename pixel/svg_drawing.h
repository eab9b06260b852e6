#pragma once

#include "platform/picture.h"

#include <string>

namespace pixel {

enum class ModuleShape { Square, Circle };

// The SVG 1.1 drawing of a module bitmap width pixels across (rows 0..width - 1 as well): the
// 227-byte header, one CR LF ended line per black pixel (colour 0) inside the picture, rows from
// the top and columns from the left, and "</svg>" with no line end. ASCII only.
std::string svgDrawing(const platform::Picture& moduleBitmap, int width, ModuleShape shape);

} // namespace pixel
