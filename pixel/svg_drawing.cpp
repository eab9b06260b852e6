/*
 * Turns a module bitmap into SVG text by walking its pixels row by row and appending one shape on
 * a ten-unit pitch for each black one.
 */
#include "pixel/svg_drawing.h"

#include <algorithm>

namespace pixel {

namespace {

constexpr const char* header = "<?xml version=\"1.0\" standalone=\"no\"?>\r\n"
                               "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \r\n"
                               "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\r\n"
                               "\r\n"
                               "<svg width=\"100%\" height=\"100%\" version=\"1.1\"\r\n"
                               "xmlns=\"http://www.w3.org/2000/svg\">\r\n";

void appendShape(std::string& drawing, int x, int y, ModuleShape shape) {
    if (shape == ModuleShape::Square) {
        drawing += "<rect x=\"" + std::to_string(10 * x) + "\" y=\"" + std::to_string(10 * y) +
                   "\" width=\"10\" height=\"10\" fill=\"black\"/>\r\n";
    } else {
        // A circle is placed by its centre: module (0, 0) gets centre (10, 10) and spans 5 to 15,
        // where the square spans 0 to 10. Radius 5 on a pitch of 10 lets neighbours just touch.
        drawing += "<circle cx=\"" + std::to_string(10 * (x + 1)) + "\" cy=\"" +
                   std::to_string(10 * (y + 1)) + "\" r=\"5\" fill=\"black\"/>\r\n";
    }
}

} // namespace

std::string svgDrawing(const platform::Picture& moduleBitmap, int width, ModuleShape shape) {
    std::string drawing = header;
    // Limits the loops to pixels the picture has: width 30 with a 25 x 25 picture visits 25
    // columns and 25 rows.
    const int columns = std::min(width, moduleBitmap.width());
    const int rows = std::min(width, moduleBitmap.height());
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            if (moduleBitmap.pixel(x, y) == 0)
                appendShape(drawing, x, y, shape);
    drawing += "</svg>";
    return drawing;
}

} // namespace pixel
