#pragma once

#include "xdotool.h"

#include <QDeadlineTimer>
#include <optional>

struct xcb_connection_t;

namespace e2e {

class XServer;

// A connection of the test's own to one X server, for what a window manager would do and
// xdotool does not: asking a window to close, and seeing windows appear as they are shown.
class XClient {
public:
    explicit XClient(const XServer& server);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool isConnected() const;

    // Asks a top-level window to close, as a window manager's close box does: the window's
    // WM_DELETE_WINDOW message. The program decides what closing means.
    bool requestClose(WindowId window);

    // From now on, notes every top-level window that is shown, popups and tool tips excepted.
    bool watchShownWindows();
    // The next window noted since watchShownWindows(), or nothing when none is shown before the deadline.
    std::optional<WindowId> nextShownWindow(QDeadlineTimer deadline);

private:
    quint32 atom(const char* name);

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
};

} // namespace e2e
