#pragma once

namespace shell {

// The line printed when the program finds no display to open its windows on.
inline constexpr const char* noDisplayMessage = "no display: set DISPLAY or WAYLAND_DISPLAY";

// Whether the windows can be shown: a platform chosen through QT_QPA_PLATFORM is taken as it
// is, a Wayland display is left to Qt, an X display must answer a connection.
bool displayAvailable();

} // namespace shell
