#pragma once

#include <string>

namespace platform {

// Hands url to the desktop's default browser through "xdg-open", as its one argument and with
// no shell; does not wait for the browser. False when xdg-open could not be started.
bool openUrl(const std::string& url);

} // namespace platform
