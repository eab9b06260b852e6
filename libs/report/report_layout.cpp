#include "libs/report/report_layout.h"

#include "platform/cp936_text.h"

#include <charconv>
#include <cmath>

namespace report {

namespace {

std::optional<double> number(const TemplateBlock& block, std::string_view key, double absent) {
    const std::string* value = block.property(key);
    if (value == nullptr)
        return absent;
    double parsed = 0;
    const char* last = value->data() + value->size();
    const auto [end, error] = std::from_chars(value->data(), last, parsed);
    if (error != std::errc() || end != last || !std::isfinite(parsed))
        return std::nullopt;
    return parsed;
}

std::optional<std::int32_t> integer(const TemplateBlock& block, std::string_view key, std::int32_t absent) {
    const std::optional<double> value = number(block, key, absent);
    if (!value || *value != std::trunc(*value) || std::abs(*value) > 1e9)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// A quoted text value ('...') as UTF-8; an absent key gives the empty text.
std::optional<std::string> text(const TemplateBlock& block, std::string_view key) {
    const std::string* value = block.property(key);
    if (value == nullptr)
        return std::string();
    if (value->size() < 2 || value->front() != '\'' || value->back() != '\'')
        return std::nullopt;
    return platform::cp936ToUtf8(std::string_view(*value).substr(1, value->size() - 2));
}

bool hasValue(const TemplateBlock& block, std::string_view key, std::string_view expected) {
    const std::string* value = block.property(key);
    return value != nullptr && *value == expected;
}

// A border is drawn only when its pen has a width.
bool borderIsInvisible(const TemplateBlock& item) {
    const TemplateBlock* border = item.block("Object Border");
    if (border == nullptr)
        return true;
    const TemplateBlock* pen = border->block("Object Pen");
    const std::optional<double> width = pen == nullptr ? 0.0 : number(*pen, "Width", 1);
    return width && *width == 0;
}

std::shared_ptr<BarcodeItem> readBarcodeItem(const TemplateBlock& item) {
    if (!hasValue(item, "Type", "Barcode") || !hasValue(item, "BarcodeType", "QRCode") ||
        !hasValue(item, "CaptionPosition", "None") || !borderIsInvisible(item))
        return nullptr;
    const auto name = text(item, "Name");
    const auto placeholder = text(item, "Text");
    const auto left = number(item, "Left", 0);
    const auto top = number(item, "Top", 0);
    const auto width = number(item, "Width", 0);
    const auto height = number(item, "Height", 0);
    const auto level = integer(item, "QRCodeErrorLevel", 1);
    const auto version = integer(item, "QRCodeVersion", 0);
    const auto mask = integer(item, "QRCodeMask", 0);
    if (!name || !placeholder || !left || !top || !width || !height || !level || !version || !mask ||
        *width <= 0 || *height <= 0)
        return nullptr;
    return std::make_shared<BarcodeItem>(BarcodeItem{*name, PageBox{*left, *top, *width, *height},
                                                     SymbolRequest{*placeholder, *level, *version, *mask}});
}

} // namespace

std::optional<ReportLayout> readReportLayout(const TemplateBlock& report) {
    const TemplateBlock* printer = report.block("Object Printer");
    if (report.opener != "Object Report" || printer == nullptr)
        return std::nullopt;
    const auto width = number(*printer, "Width", 0);
    const auto height = number(*printer, "Height", 0);
    const auto leftMargin = number(*printer, "LeftMargin", 0);
    const auto topMargin = number(*printer, "TopMargin", 0);
    if (!width || !height || !leftMargin || !topMargin || *width <= 0 || *height <= 0)
        return std::nullopt;

    ReportLayout layout{*width, *height, {}};
    if (const TemplateBlock* controls = report.block("Items Control")) {
        for (const TemplateBlock& block : controls->blocks) {
            std::shared_ptr<BarcodeItem> item = readBarcodeItem(block);
            if (block.opener != "Item" || item == nullptr)
                return std::nullopt;
            // Item places are measured from the printable area's corner.
            item->box.left += *leftMargin;
            item->box.top += *topMargin;
            layout.items.push_back(std::move(item));
        }
    }
    return layout;
}

} // namespace report
