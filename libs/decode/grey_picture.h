#pragma once

#include <QByteArray>
#include <QImage>

namespace decode {

// A picture as grey levels (Format_Grayscale8), or the library's failure count:
// -3 not a decodable picture, -5 more pixels than the library allows itself (256 MiB).
// Status 0 with a null grey: the picture is too narrow to hold a symbol, its pixels not decoded.
struct GreyPicture {
    int status = 0;
    QImage grey;
};

// The picture file's bytes decoded at full size; the format is decided by the content. JPEG
// goes through libjpeg straight to grey, the other formats through Qt.
GreyPicture greyPictureOf(const QByteArray& bytes);

} // namespace decode
