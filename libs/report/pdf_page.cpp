#include "libs/report/pdf_page.h"

#include "libs/report/symbol_placement.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {

// Drawing units per centimetre; coordinates go into the file as real numbers anyway.
constexpr int writerDpi = 1200;
constexpr double unitsPerCentimetre = writerDpi / 2.54;
// The smallest module drawn: one point, the unit of the PDF's own coordinates.
constexpr double minimumModuleCentimetres = 2.54 / 72;
// The largest page side that PDF readers show: 14,400 points (200 inches).
constexpr double maximumPageCentimetres = 200 * 2.54;

QRectF runRectangle(const SymbolPlacement<double>& place, const ModuleRun& run) {
    return QRectF(place.x + run.firstColumn * place.moduleSize, place.y + run.row * place.moduleSize,
                  run.length * place.moduleSize, place.moduleSize);
}

} // namespace

platform::ByteBuffer writePdfPage(const Page& page) {
    if (!(page.width > 0 && page.width <= maximumPageCentimetres && page.height > 0 &&
          page.height <= maximumPageCentimetres))
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(writerDpi);
        writer.setPageSize(QPageSize(QSizeF(page.width * 10, page.height * 10), QPageSize::Millimeter,
                                     QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        painter.scale(unitsPerCentimetre, unitsPerCentimetre);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (const PageSymbol& symbol : page.symbols) {
            const std::optional<SymbolPlacement<double>> place = placeInCentimetres(
                symbol.box, symbol.matrix.size, minimumModuleCentimetres, page.width, page.height);
            if (!place)
                return {};
            for (const ModuleRun& run : darkRuns(symbol.matrix))
                painter.drawRect(runRectangle(*place, run));
        }
        if (!painter.end())
            return {};
    }
    const QByteArray& bytes = buffer.data();
    return platform::ByteBuffer(bytes.begin(), bytes.end());
}

} // namespace report
