/*
 * Decides once, in the constructor, whether a display can be used. A variable that is set but
 * empty counts as not set.
 */
#include "shell/display_check.h"

#include <cstdlib>
#include <xcb/xcb.h>

namespace shell {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

DisplayCheck::DisplayCheck() {
    if (isSet("QT_QPA_PLATFORM") || isSet("WAYLAND_DISPLAY")) {
        m_available = true;
        return;
    }
    if (!isSet("DISPLAY"))
        return;
    m_connection = xcb_connect(nullptr, nullptr);
    // xcb_connect does not return null on failure; only this call tells.
    m_available = xcb_connection_has_error(m_connection) == 0;
}

DisplayCheck::~DisplayCheck() { close(); }

void DisplayCheck::close() {
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
    // Makes a second close(), such as the destructor's, do nothing.
    m_connection = nullptr;
}

} // namespace shell
