#include "libs/report/symbol_placement.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double centimetresPerInch = 2.54;

} // namespace

int pixelsFromCentimetres(double centimetres, int dpi) {
    return static_cast<int>(std::lround(centimetres / centimetresPerInch * dpi));
}

SymbolPlacement<int> placeInPixels(const PageBox& box, int modules, int dpi) {
    const int left = pixelsFromCentimetres(box.left, dpi);
    const int top = pixelsFromCentimetres(box.top, dpi);
    const int width = pixelsFromCentimetres(box.width, dpi);
    const int height = pixelsFromCentimetres(box.height, dpi);
    const int moduleSize = std::min(width, height) / modules;
    const int side = modules * moduleSize;
    return {left + (width - side) / 2, top + (height - side) / 2, moduleSize};
}

SymbolPlacement<double> placeInCentimetres(const PageBox& box, int modules) {
    const double side = std::min(box.width, box.height);
    return {box.left + (box.width - side) / 2, box.top + (box.height - side) / 2, side / modules};
}

} // namespace report
