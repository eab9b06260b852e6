#pragma once

namespace pixelwindow {

// The pixel edition's entry, run from the main window's menu on its thread: the pixel
// edition's globals, the pixel window with the defaults of its creation, and its own message
// loop. The process ends from inside it (图形按钮1, or a close from outside); it returns only
// when the application quits.
void StartPixelEdition();

} // namespace pixelwindow
