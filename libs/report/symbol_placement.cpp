#include "libs/report/symbol_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace report {

namespace {

constexpr double centimetresPerInch = 2.54;
// Lengths in centimetres computed from the template's numbers are compared with this tolerance.
constexpr double tolerance = 1e-7;

// Whether the square of side at (x, y) lies on a page of width x height.
bool liesOnPage(std::int64_t x, std::int64_t y, std::int64_t side, std::int64_t width, std::int64_t height) {
    return x >= 0 && y >= 0 && x + side <= width && y + side <= height;
}

// The same in centimetres; a sum that is not finite fails every comparison.
bool liesOnPage(double x, double y, double side, double width, double height) {
    return x >= -tolerance && y >= -tolerance && x + side <= width + tolerance &&
           y + side <= height + tolerance;
}

} // namespace

std::optional<int> pixelsFromCentimetres(double centimetres, int dpi) {
    const double pixels = std::round(centimetres / centimetresPerInch * dpi);
    if (!(pixels >= std::numeric_limits<int>::min() && pixels <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(pixels);
}

std::optional<SymbolPlacement<int>> placeInPixels(const PageBox& box, int modules, int dpi, int pageWidth,
                                                  int pageHeight) {
    const std::optional<int> left = pixelsFromCentimetres(box.left, dpi);
    const std::optional<int> top = pixelsFromCentimetres(box.top, dpi);
    const std::optional<int> width = pixelsFromCentimetres(box.width, dpi);
    const std::optional<int> height = pixelsFromCentimetres(box.height, dpi);
    if (!left || !top || !width || !height || modules <= 0)
        return std::nullopt;
    // Every sum below is of values within int, so it is exact in 64 bits.
    const std::int64_t moduleSize = std::min<std::int64_t>(*width, *height) / modules;
    if (moduleSize < 1)
        return std::nullopt;
    const std::int64_t side = modules * moduleSize;
    const std::int64_t x = *left + (*width - side) / 2;
    const std::int64_t y = *top + (*height - side) / 2;
    if (!liesOnPage(x, y, side, pageWidth, pageHeight))
        return std::nullopt;
    return SymbolPlacement<int>{static_cast<int>(x), static_cast<int>(y), static_cast<int>(moduleSize)};
}

std::optional<SymbolPlacement<double>> placeInCentimetres(const PageBox& box, int modules,
                                                          double minimumModule, double pageWidth,
                                                          double pageHeight) {
    if (modules <= 0)
        return std::nullopt;
    const double side = std::min(box.width, box.height);
    const SymbolPlacement<double> place{box.left + (box.width - side) / 2, box.top + (box.height - side) / 2,
                                        side / modules};
    if (!(place.moduleSize >= minimumModule) || !liesOnPage(place.x, place.y, side, pageWidth, pageHeight))
        return std::nullopt;
    return place;
}

} // namespace report
