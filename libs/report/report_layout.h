#pragma once

#include "libs/report/symbol_request.h"
#include "libs/report/template_blocks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace report {

// A rectangle in centimetres from the page's top left corner.
struct PageBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A QR Code item without caption or border line, with its placeholder values.
struct BarcodeItem {
    std::string name; // UTF-8
    PageBox box;
    SymbolRequest symbol;
};

// What a loaded template draws: the paper and its barcode items. Items are shared, so that
// the objects handed out for them write into the report that holds them.
struct ReportLayout {
    double pageWidth = 0;
    double pageHeight = 0;
    std::vector<std::shared_ptr<BarcodeItem>> items;
};

// The layout of a template's top block; nothing when it is not a report this engine draws
// (paper missing or not positive, an item other than a captionless QR Code barcode, a value
// that is not a number, an item text that is not code page 936).
std::optional<ReportLayout> readReportLayout(const TemplateBlock& report);

} // namespace report
