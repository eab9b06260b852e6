#pragma once

#include "recognition/symbol_parameters.h"

#include <memory>
#include <string>

class IGridppReport;

namespace recognition {

// Raster kinds of a rendered page, with the report engine's image type values.
enum class PictureKind { Jpeg = 3, Tiff = 5 };

// Draws a symbol page through the report engine "gregn6.dll": writes the report template into
// the data directory, fills the barcode item, exports, and deletes the template again.
// A render that fails leaves no new file at the path; nothing is reported.
class SymbolRenderer {
public:
    // dataDirectory ends in "/"; engineDirectory is the directory of "gregn6.dll", without "/".
    SymbolRenderer(std::string dataDirectory, std::string engineDirectory);
    ~SymbolRenderer();
    SymbolRenderer(const SymbolRenderer&) = delete;
    SymbolRenderer& operator=(const SymbolRenderer&) = delete;

    // The whole page as a JPEG or TIFF picture at dpi dots per inch.
    void RenderSymbolToPicture(const SymbolParameters& symbol, PictureKind kind, const std::string& path, int dpi);
    // The whole page as a PDF file.
    void RenderSymbolToPdf(const SymbolParameters& symbol, const std::string& path);

private:
    struct Engine;
    // The engine's factory, null when "gregn6.dll" cannot be used; the engine is opened at the
    // first call and again at each call while it could not be used.
    using CreateReportFn = IGridppReport* (*)();
    CreateReportFn createReport();

    std::string m_dataDirectory;
    std::string m_engineDirectory;
    std::unique_ptr<Engine> m_engine; // loaded at the first render that finds it
};

} // namespace recognition
