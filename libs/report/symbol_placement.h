#pragma once

#include "libs/report/report_layout.h"

namespace report {

// Where a symbol of some modules per side lies: its top left corner and module size, in the
// unit of the box it was placed in.
template <typename Length> struct SymbolPlacement {
    Length x{};
    Length y{};
    Length moduleSize{};
};

// Whole pixels at dpi dots per inch for a length in centimetres.
int pixelsFromCentimetres(double centimetres, int dpi);

// The largest whole module size in pixels at which the symbol fits the box's square, the
// symbol centred in the box; moduleSize 0 when a module would be smaller than a pixel.
SymbolPlacement<int> placeInPixels(const PageBox& box, int modules, int dpi);

// The symbol filling the box's square exactly, centred in the box, in centimetres.
SymbolPlacement<double> placeInCentimetres(const PageBox& box, int modules);

} // namespace report
