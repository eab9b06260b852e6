#pragma once

#include "libs/report/report_engine.h"

#include <cstdint>
#include <string>

namespace report {

// The options of one prepared export, as they were last written.
struct ExportSettings {
    GRExportType type = gretPDF;
    std::string fileName; // UTF-8
    GRExportImageType imageType{};
    std::int32_t dpi = 0;
};

} // namespace report
