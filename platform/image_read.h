#pragma once

#include <QByteArray>
#include <QImage>

class QIODevice;

namespace platform {

// Whether a picture of width x height stays within the pixel limit of every picture read here
// (Picture::maxPixelBytes at four bytes a pixel).
bool fitsPixelLimit(qint64 width, qint64 height);

enum class ImageReadOutcome { Read, NotAPicture, TooLarge };

struct ImageRead {
    ImageReadOutcome outcome = ImageReadOutcome::NotAPicture;
    QImage image; // null unless read
};

// Decodes one picture from device; the content decides the format, formatHint ("jpeg", "bmp"...)
// is only a hint. A picture whose header announces more pixels than the limit is refused before
// any pixel memory is taken. Transparent pixels come out flattened onto white, as on a page.
ImageRead readImageWithinLimit(QIODevice* device, const QByteArray& formatHint = {});

} // namespace platform
