#pragma once

#include "search_picture.h"

namespace decode {

// The picture of a file, ready to search, or the library's failure count (-1..-5, as
// DecodePictureFile gives it). Status 0 with a null picture: too narrow to hold a symbol.
struct LoadedPicture {
    int status = 0;
    SearchPicture picture;
};

// Reads the file at the UTF-8 path and decodes its picture to grey; the format is told by the content.
LoadedPicture loadPicture(const char* path);

} // namespace decode
