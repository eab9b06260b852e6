#include "libs/report/raster_page.h"

#include "libs/report/symbol_placement.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <cstring>

namespace report {

namespace {

// The page as 24-bit RGB must stay within this many bytes.
constexpr double maxPixelBytes = 256.0 * 1024 * 1024;
constexpr double metresPerInch = 0.0254;

QImage drawPage(const Page& page, int dpi) {
    const int width = pixelsFromCentimetres(page.width, dpi);
    const int height = pixelsFromCentimetres(page.height, dpi);
    if (width <= 0 || height <= 0 || 3.0 * width * height > maxPixelBytes)
        return {};
    QImage image(width, height, QImage::Format_Grayscale8);
    if (image.isNull())
        return {};
    image.fill(0xff);
    uchar* const pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const PageSymbol& symbol : page.symbols) {
        const SymbolPlacement<int> place = placeInPixels(symbol.box, symbol.matrix.size, dpi);
        if (place.moduleSize == 0)
            return {};
        for (const ModuleRun& run : darkRuns(symbol.matrix)) {
            const int x = place.x + run.firstColumn * place.moduleSize;
            const int y = place.y + run.row * place.moduleSize;
            const int length = run.length * place.moduleSize;
            if (x < 0 || y < 0 || x + length > width || y + place.moduleSize > height)
                return {}; // an item reaching beyond the paper
            for (int line = y; line < y + place.moduleSize; ++line)
                std::memset(pixels + line * stride + x, 0, static_cast<std::size_t>(length));
        }
    }
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / metresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

platform::ByteBuffer encode(const QImage& image, GRExportImageType type) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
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
