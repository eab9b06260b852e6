/*
 * Opens an authenticated xcb connection to a running test X server and uses it to send close
 * requests and to report windows as they are mapped. A failed step in the constructor leaves the
 * object unconnected, which isConnected() reveals and the public calls check first. Map events
 * arrive only after watchShownWindows() has selected them on the root window; they then wait in
 * the connection's queue until nextShownWindow() reads them.
 */
#include "x_client.h"

#include "x_server.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace e2e {
namespace {

// xcb hands over replies, events and errors as malloc'ed blocks that the caller owns, so they must
// be released with free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

} // namespace

XClient::XClient(const XServer& server) {
    if (!server.isRunning())
        return;
    QByteArray name("MIT-MAGIC-COOKIE-1");
    QByteArray cookie = server.authCookie();
    xcb_auth_info_t auth{};
    auth.namelen = int(name.size());
    auth.name = name.data();
    auth.datalen = int(cookie.size());
    auth.data = cookie.data();
    int screenNumber = 0;
    m_connection = xcb_connect_to_display_with_auth_info(server.display().toLatin1().constData(), &auth,
                                                         &screenNumber);
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // A display such as ":123" names no screen, which gives screen 0 and no step here; the root is
    // taken from the screen reached.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem > 0)
        m_root = screens.data->root;
}

XClient::~XClient() {
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
}

bool XClient::isConnected() const {
    return m_connection != nullptr && !xcb_connection_has_error(m_connection) && m_root != 0;
}

quint32 XClient::atom(const char* name) {
    const xcb_intern_atom_cookie_t request = xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name);
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, request, nullptr));
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

bool XClient::requestClose(WindowId window) {
    if (!isConnected())
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    if (message.type == XCB_ATOM_NONE || message.data.data32[0] == XCB_ATOM_NONE)
        return false;
    const xcb_void_cookie_t sent = xcb_send_event_checked(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&message));
    // The check waits for the server's verdict, so a window that has vanished meanwhile gives an
    // error here and the call returns false.
    const ReplyPtr<xcb_generic_error_t> error(xcb_request_check(m_connection, sent));
    return error == nullptr;
}

bool XClient::watchShownWindows() {
    if (!isConnected())
        return false;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t changed =
        xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    const ReplyPtr<xcb_generic_error_t> error(xcb_request_check(m_connection, changed));
    return error == nullptr;
}

std::optional<WindowId> XClient::nextShownWindow(QDeadlineTimer deadline) {
    while (isConnected()) {
        const ReplyPtr<xcb_generic_event_t> event(xcb_poll_for_event(m_connection));
        if (!event) {
            // Looked at only when no event is waiting, so a deadline that has already expired
            // still lets queued events be read.
            if (deadline.hasExpired())
                return std::nullopt;
            pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            // Sleeps in slices of at most 100 ms: with 250 ms left, 100, 100 and 50. A deadline
            // that never expires reports -1 and also gets 100.
            const qint64 left = deadline.remainingTime();
            ::poll(&connection, 1, left < 0 || left > 100 ? 100 : int(left));
            continue;
        }
        // The top bit only marks events sent by another client, so it is masked off before the
        // type is compared.
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        // Popups, menus and tool tips bypass the window manager; windows of their own do not.
        if (mapped->event == m_root && !mapped->override_redirect)
            return mapped->window;
    }
    return std::nullopt;
}

} // namespace e2e
