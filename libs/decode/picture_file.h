#pragma once

#include <QByteArray>

namespace decode {

// The bytes of a picture file, or the library's failure count: -1 no such file, -2 read error,
// -3 not a regular file (a directory, a named pipe), -4 cannot be opened.
struct PictureFile {
    int status = 0;
    QByteArray bytes;
};

// Reads the whole file at the UTF-8 path.
PictureFile readPictureFile(const char* path);

} // namespace decode
