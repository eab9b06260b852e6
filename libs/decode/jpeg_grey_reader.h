#pragma once

#include "grey_picture.h"

#include <QByteArray>
#include <optional>

namespace decode {

// True when the bytes begin as a JPEG file does.
bool isJpeg(const QByteArray& bytes);

// The JPEG decoded by libjpeg straight to grey levels: no colour conversion and no chroma
// upsampling. The pixels stand as stored, an Exif orientation is not applied
// (as Qt reads the picture the program shows). Status -3 when it does not decode or is cut short,
// -5 when the frame is larger than the library allows, and status 0 with no pixels when it is too
// narrow to hold a symbol; both checked before any pixel is allocated.
// Empty when the JPEG holds CMYK or YCCK colours, which libjpeg does not turn into grey.
std::optional<GreyPicture> readJpegGrey(const QByteArray& bytes);

} // namespace decode
