/*
 * Draws the symbols of a page into a grey picture and encodes that as a JPEG or TIFF in memory. A
 * null image from the drawing step or an empty buffer from the encoding step carries a failure out
 * to the caller.
 */
#include "libs/report/raster_page.h"

#include "libs/report/symbol_placement.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <cstring>
#include <optional>

namespace report {

namespace {

// The page as 24-bit RGB must stay within this many bytes.
constexpr double maxPixelBytes = 256.0 * 1024 * 1024;
constexpr double metresPerInch = 0.0254;

QImage drawPage(const Page& page, int dpi) {
    const std::optional<int> width = pixelsFromCentimetres(page.width, dpi);
    const std::optional<int> height = pixelsFromCentimetres(page.height, dpi);
    // The size is counted at three bytes a pixel, though drawing takes one, because the TIFF path
    // converts to RGB. The 3.0 makes the product a double, so large sides cannot overflow int. A
    // square page passes up to 9459 pixels a side.
    if (!width || !height || *width <= 0 || *height <= 0 || 3.0 * *width * *height > maxPixelBytes)
        return {};
    QImage image(*width, *height, QImage::Format_Grayscale8);
    if (image.isNull())
        return {};
    // A new QImage holds uninitialised pixels, so the paper must be painted white before the dark
    // runs go on.
    image.fill(0xff);
    uchar* const pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const PageSymbol& symbol : page.symbols) {
        // Nothing when the symbol would reach beyond the paper or its modules vanish.
        const std::optional<SymbolPlacement<int>> place =
            placeInPixels(symbol.box, symbol.matrix.size, dpi, *width, *height);
        // This check also guards the memset below, which has no bounds test of its own.
        if (!place)
            return {};
        for (const ModuleRun& run : darkRuns(symbol.matrix)) {
            // Offsets are whole multiples of the module size, so neighbouring modules meet without
            // gaps: with 4-pixel modules, a run of 3 from column 2 starts 8 pixels in and is 12
            // long.
            const qsizetype x = place->x + qsizetype{run.firstColumn} * place->moduleSize;
            const qsizetype y = place->y + qsizetype{run.row} * place->moduleSize;
            const qsizetype length = qsizetype{run.length} * place->moduleSize;
            for (qsizetype line = y; line < y + place->moduleSize; ++line)
                std::memset(pixels + line * stride + x, 0, static_cast<std::size_t>(length));
        }
    }
    // QImage keeps its resolution in whole dots per metre: 300 dpi becomes 11811.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / metresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

platform::ByteBuffer encode(const QImage& image, GRExportImageType type) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Everything but JPEG is written as TIFF here, which relies on encodeRasterPage letting only
    // these two types through.
    QImageWriter writer(&buffer, type == greitJPEG ? "jpeg" : "tiff");
    bool written = false;
    if (type == greitJPEG) {
        writer.setQuality(100);
        written = writer.write(image);
    } else {
        writer.setCompression(1); // LZW
        written = writer.write(image.convertToFormat(QImage::Format_RGB888));
    }
    if (!written)
        return {};
    const QByteArray& bytes = buffer.data();
    return platform::ByteBuffer(bytes.begin(), bytes.end());
}

} // namespace

platform::ByteBuffer encodeRasterPage(const Page& page, GRExportImageType type, int dpi) {
    if ((type != greitJPEG && type != greitTIFF) || dpi <= 0)
        return {};
    const QImage image = drawPage(page, dpi);
    if (image.isNull())
        return {};
    return encode(image, type);
}

} // namespace report
