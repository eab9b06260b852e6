/*
 * Encodes the symbols, lays them on a page and builds the complete file in memory. The target is
 * replaced only as the last step, so an earlier failure returns without touching it.
 */
#include "libs/report/report_export.h"

#include "libs/report/pdf_page.h"
#include "libs/report/raster_page.h"
#include "libs/report/symbol_encoding.h"
#include "platform/file_replace.h"

namespace report {

bool exportReport(const ReportLayout& layout, const ExportSettings& settings) {
    if (settings.fileName.empty())
        return false;
    Page page{layout.pageWidth, layout.pageHeight, {}};
    for (const auto& item : layout.items) {
        std::optional<ModuleMatrix> matrix = encodeSymbol(item->symbol);
        if (!matrix)
            return false;
        page.symbols.push_back(PageSymbol{item->box, std::move(*matrix)});
    }
    // Every type other than gretPDF goes to the raster writer, which alone uses the image type and
    // dpi.
    const platform::ByteBuffer bytes = settings.type == gretPDF
                                           ? writePdfPage(page)
                                           : encodeRasterPage(page, settings.imageType, settings.dpi);
    // Both writers report failure as empty bytes.
    return !bytes.empty() && platform::replaceFile(settings.fileName, bytes);
}

} // namespace report
