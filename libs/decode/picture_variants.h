#pragma once

#include <QImage>

namespace decode {

// Copies of a grey picture (Format_Grayscale8) that let the decoder see what it missed; a null
// picture when memory runs short.

// Dark and light exchanged, for light symbols on dark ground.
QImage invertedGrey(const QImage& grey);

// Half of each side (rounded down) of a picture of 2 x 2 pixels or more, each pixel the mean of
// the two by two it covers.
QImage halvedGrey(const QImage& grey);

// Twice each side, smoothly, for symbols whose modules are only a pixel or two wide; for small
// pictures only: Qt's smooth scaling reads outside its picture on sides of half a million pixels.
QImage doubledGrey(const QImage& grey);

} // namespace decode
