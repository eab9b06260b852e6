#pragma once

#include "libs/report/report_layout.h"

#include <optional>

namespace report {

// Where a symbol of some modules per side lies: its top left corner and module size, in the
// unit of the box it was placed in.
template <typename Length> struct SymbolPlacement {
    Length x{};
    Length y{};
    Length moduleSize{};
};

// Whole pixels at dpi dots per inch for a length in centimetres; nothing when the result
// lies outside the range of int.
std::optional<int> pixelsFromCentimetres(double centimetres, int dpi);

// The largest whole module size in pixels at which the symbol fits the box's square, the
// symbol centred in the box; nothing when a module would be smaller than a pixel or the
// symbol would not lie wholly on a page of pageWidth x pageHeight pixels.
std::optional<SymbolPlacement<int>> placeInPixels(const PageBox& box, int modules, int dpi, int pageWidth,
                                                  int pageHeight);

// The symbol filling the box's square exactly, centred in the box, in centimetres; nothing
// when a module would be shorter than minimumModule or the symbol would not lie wholly on a
// page of pageWidth x pageHeight centimetres.
std::optional<SymbolPlacement<double>> placeInCentimetres(const PageBox& box, int modules,
                                                          double minimumModule, double pageWidth,
                                                          double pageHeight);

} // namespace report
