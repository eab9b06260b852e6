#pragma once

#include "libs/report/module_matrix.h"
#include "libs/report/report_layout.h"

#include <vector>

namespace report {

// A symbol ready to draw in its item's box.
struct PageSymbol {
    PageBox box;
    ModuleMatrix matrix;
};

// A page in centimetres with the symbols on it.
struct Page {
    double width = 0;
    double height = 0;
    std::vector<PageSymbol> symbols;
};

} // namespace report
