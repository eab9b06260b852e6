#pragma once

struct xcb_connection_t;

namespace shell {

// The line printed when the program finds no display to open its windows on.
inline constexpr const char* noDisplayMessage = "no display: set DISPLAY or WAYLAND_DISPLAY";

// Whether the windows can be shown: a platform chosen through QT_QPA_PLATFORM is taken as it
// is, a Wayland display is left to Qt, an X display must answer a connection. The connection
// is held until close(): an X server whose last client leaves resets itself, and the
// application object would then wait for it.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    bool displayAvailable() const { return m_available; }
    // Once the application object holds its own connection.
    void close();

private:
    bool m_available = false;
    xcb_connection_t* m_connection = nullptr;
};

} // namespace shell
