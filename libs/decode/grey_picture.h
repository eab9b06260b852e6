#pragma once

#include <QImage>

namespace decode {

// A picture file read as grey levels (Format_Grayscale8), or the library's failure count:
// -1 no such file, -2 read error, -3 not a decodable picture, -4 cannot be opened,
// -5 more pixels than the library allows itself (256 MiB).
struct GreyPicture {
    int status = 0;
    QImage grey;
};

// Reads the file at the UTF-8 path; the format is decided by the content.
GreyPicture readGreyPicture(const char* path);

} // namespace decode
