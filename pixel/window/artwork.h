#pragma once

#include <QImage>

// The pixel window's pictures, drawn when the window is built.
namespace pixelwindow {

// The window's background, 512 x 512, drawn stretched over the window in either size.
QImage windowBackground();

// The title bar's picture buttons: minimise 28 x 21 (图形按钮2) and close 49 x 21 (图形按钮1).
QImage minimiseButtonPicture();
QImage closeButtonPicture();

// The sample symbol that 图片框1 shows when the window opens: a 25-module symbol without
// margin, ten pixels per module, so that the first grid fits it.
QImage sampleSymbolPicture();

// The shape previews of the export panel, 120 x 120: a corner of the sample symbol drawn with
// square modules (图片框5) and with round ones (图片框6).
QImage squareModulesPreview();
QImage roundModulesPreview();

} // namespace pixelwindow
