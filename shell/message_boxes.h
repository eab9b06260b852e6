#pragma once

#include "online/message_box.h"

#include <string>

class QWidget;

namespace shell {

// A modal QMessageBox over owner (or over no window): flags 0 one OK button, 0x40 one OK button
// with the information icon, 4 Yes and No. Texts are UTF-8.
online::MessageBoxButton showMessageBox(QWidget* owner, const std::string& text, const std::string& title,
                                        int flags);

} // namespace shell
