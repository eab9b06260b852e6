#include "libs/report/pdf_page.h"

#include "libs/report/symbol_placement.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <memory>
#include <new>

namespace report {

namespace {

constexpr double pointsPerCentimetre = 72 / 2.54;
// The smallest module drawn: one point, the unit of the PDF's own coordinates.
constexpr double minimumModuleCentimetres = 1 / pointsPerCentimetre;
// The largest page side that PDF readers show: 14,400 points (200 inches).
constexpr double maximumPageCentimetres = 200 * 2.54;

struct SurfaceReleaser {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextReleaser {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Collects the file's bytes as the surface writes them.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    try {
        auto* bytes = static_cast<platform::ByteBuffer*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

// Adds one rectangle per horizontal run of dark modules to the path; false when a symbol does
// not fit the page.
bool addSymbols(cairo_t* context, const Page& page) {
    for (const PageSymbol& symbol : page.symbols) {
        const std::optional<SymbolPlacement<double>> place =
            placeInCentimetres(symbol.box, symbol.matrix.size, minimumModuleCentimetres, page.width, page.height);
        if (!place)
            return false;
        for (const ModuleRun& run : darkRuns(symbol.matrix))
            cairo_rectangle(context, place->x + run.firstColumn * place->moduleSize,
                            place->y + run.row * place->moduleSize, run.length * place->moduleSize,
                            place->moduleSize);
    }
    return true;
}

} // namespace

platform::ByteBuffer writePdfPage(const Page& page) {
    if (!(page.width > 0 && page.width <= maximumPageCentimetres && page.height > 0 &&
          page.height <= maximumPageCentimetres))
        return {};
    platform::ByteBuffer bytes;
    std::unique_ptr<cairo_surface_t, SurfaceReleaser> surface(cairo_pdf_surface_create_for_stream(
        appendBytes, &bytes, page.width * pointsPerCentimetre, page.height * pointsPerCentimetre));
    std::unique_ptr<cairo_t, ContextReleaser> context(cairo_create(surface.get()));
    cairo_scale(context.get(), pointsPerCentimetre, pointsPerCentimetre);
    cairo_set_source_rgb(context.get(), 0, 0, 0);
    if (!addSymbols(context.get(), page))
        return {};
    cairo_fill(context.get());
    cairo_show_page(context.get());
    const bool drawn = cairo_status(context.get()) == CAIRO_STATUS_SUCCESS;
    context.reset();
    cairo_surface_finish(surface.get());
    if (!drawn || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return {};
    return bytes;
}

} // namespace report
