#pragma once

#include "platform/byte_buffer.h"

#include <QImage>

namespace pixel {

// The picture that encoded bytes hold, within the pixel limit of every picture read here;
// null when they hold none.
QImage decodePicture(const platform::ByteBuffer& encoded);

// The picture as 图片框1 shows it: stretched to fill the whole width x height box, each box
// pixel taking the nearest picture pixel (Format_RGB32). Null for a null picture or an empty box.
// The window paints with it and every capture of the box shows it.
QImage stretchToBox(const QImage& picture, int width, int height);

} // namespace pixel
