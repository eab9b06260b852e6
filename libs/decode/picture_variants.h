#pragma once

#include <QImage>

namespace decode {

// Copies of a grey picture (Format_Grayscale8) that let the decoder see what it missed.

// Dark and light exchanged, for light symbols on dark ground.
QImage invertedGrey(const QImage& grey);

// Grey levels spread so that the darkest and lightest hundredth of the pixels reach 0 and 255.
QImage contrastStretched(const QImage& grey);

// Scaled by factor (0.25..4) with smoothing.
QImage scaledGrey(const QImage& grey, double factor);

} // namespace decode
