#pragma once

#include <QPoint>
#include <optional>
#include <string>

class QWidget;

namespace shell {

// Opens the instructions window "使用说明" over owner, modal, showing the page at address
// (an http:// address), at position on the screen when given; returns when the user closes it.
// The window's code, with its web engine, is loaded the first time; when it cannot be loaded,
// nothing opens.
void openInstructionsWindow(QWidget* owner, const std::string& address,
                            std::optional<QPoint> position = std::nullopt);

} // namespace shell
