#pragma once

#include "libs/report/export_settings.h"
#include "libs/report/report_layout.h"

namespace report {

// Draws every item of the layout with its current values and writes the page to the settings'
// file as PDF or picture; false, and no file written, when a symbol cannot be made, the page
// cannot be drawn or the file cannot be written.
bool exportReport(const ReportLayout& layout, const ExportSettings& settings);

} // namespace report
