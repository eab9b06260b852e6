#pragma once

#include "libs/report/report_engine.h"

#include <cstdint>
#include <string>

namespace reporttest {

// What one export asks of the engine: the barcode values and the export's options.
struct ExportRequest {
    std::string text = "BELLORN"; // UTF-8
    std::int32_t level = 1;
    std::int32_t version = 0;
    std::int32_t mask = 0;
    GRExportType type = gretIMG;
    GRExportImageType imageType = greitJPEG;
    std::int32_t dpi = 72;
    std::string path;
};

// A report from the built engine "gregn6.dll", released by the holder.
struct ReportHolder {
    ReportHolder();
    ~ReportHolder();
    ReportHolder(const ReportHolder&) = delete;
    ReportHolder& operator=(const ReportHolder&) = delete;
    IGridppReport* report;
};

// The program's template as text.
std::string templateText();

// text with its first occurrence of from replaced by to; a test failure when from is absent.
std::string replaced(std::string text, const std::string& from, const std::string& to);

// Writes the program's template into directory (ending in "/") and returns its path.
std::string writeTemplate(const std::string& directory);

// Loads the template at templatePath, writes the request's barcode values and options, and
// exports; the engine's result.
bool exportWithEngine(const std::string& templatePath, const ExportRequest& request);

} // namespace reporttest
