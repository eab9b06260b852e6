#pragma once

#include <string>

class QWidget;

namespace shell {

// Opens the instructions window "使用说明" over owner, modal, showing the page at address
// (an http:// address); returns when the user closes it. The window's code, with its web
// engine, is loaded the first time; when it cannot be loaded, nothing opens.
void openInstructionsWindow(QWidget* owner, const std::string& address);

} // namespace shell
