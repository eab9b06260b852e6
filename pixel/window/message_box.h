#pragma once

#include <string>

class QWidget;

namespace pixelwindow {

// A modal message box over owner with one OK button: flags 0 without icon, 0x40 with the
// information icon. Texts are UTF-8; an empty title leaves the box without one.
void showMessageBox(QWidget* owner, const std::string& text, int flags, const std::string& title);

} // namespace pixelwindow
