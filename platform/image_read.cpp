#include "platform/image_read.h"

#include "platform/picture.h"

#include <QImageReader>
#include <QPainter>

namespace platform {

namespace {

QImage flattenedOnWhite(const QImage& image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

} // namespace

bool fitsPixelLimit(qint64 width, qint64 height) {
    // Divided rather than multiplied: two sides near the int range would overflow the product.
    return width > 0 && height > 0 && width <= Picture::maxPixelBytes / 4 / height;
}

ImageRead readImageWithinLimit(QIODevice* device, const QByteArray& formatHint) {
    QImageReader reader(device, formatHint);
    reader.setAllocationLimit(static_cast<int>(Picture::maxPixelBytes / (1024 * 1024)));
    reader.setDecideFormatFromContent(true);
    const QSize announced = reader.size();
    if (announced.isValid() && !fitsPixelLimit(announced.width(), announced.height()))
        return {ImageReadOutcome::TooLarge, {}};
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {ImageReadOutcome::NotAPicture, {}};
    if (!fitsPixelLimit(image.width(), image.height()))
        return {ImageReadOutcome::TooLarge, {}};
    if (image.hasAlphaChannel())
        image = flattenedOnWhite(image);
    if (image.isNull())
        return {ImageReadOutcome::TooLarge, {}};
    return {ImageReadOutcome::Read, std::move(image)};
}

} // namespace platform
