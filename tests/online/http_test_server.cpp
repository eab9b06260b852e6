/*
 * Serves scripted replies from one background thread. The constructor opens the listener and a
 * wake-up pipe and starts serve(), which polls both and passes each accepted connection to
 * answer(). The destructor writes to the pipe, joins the thread and only then closes the
 * descriptors, because the thread uses them until it ends. The request counts are shared with the
 * test's thread under the mutex.
 */
#include "http_test_server.h"

#include <algorithm>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace onlinetest {

namespace {

// A listening socket on 127.0.0.1 at a port the system chooses; returns the socket and its port.
std::pair<int, int> listenOnLoopback() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    // getsockname() has by now replaced port 0 in address with the port the system chose, in
    // network byte order.
    return {fd, ntohs(address.sin_port)};
}

// The request line's path, read from the connection up to the end of the headers.
std::string readRequestPath(int connection) {
    // Without a receive timeout, a client that connects and sends nothing would hold up the only
    // server thread.
    timeval timeout{2, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string request;
    char buffer[4096];
    // The headers may arrive in pieces, so the whole text so far is searched; the blank line
    // itself can be split between two reads.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return {};
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // In "GET /ok HTTP/1.1" the blanks are at 3 and 7, so the path is the 3 characters from
    // position 4. Without a blank, start + 1 wraps round to 0, and the check on start yields the
    // empty path.
    const std::size_t start = request.find(' ');
    const std::size_t end = request.find(' ', start + 1);
    return start == std::string::npos || end == std::string::npos
               ? std::string()
               : request.substr(start + 1, end - start - 1);
}

// send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed connection
// an error return instead of a SIGPIPE that would end the test process.
void sendAll(int connection, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t put = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (put <= 0)
            return; // the client gave up
        sent += static_cast<std::size_t>(put);
    }
}

} // namespace

HttpTestServer::HttpTestServer(std::map<std::string, std::vector<Reply>> routes)
    : m_routes(std::move(routes)) {
    const auto [fd, port] = listenOnLoopback();
    m_listener = fd;
    m_host = "127.0.0.1:" + std::to_string(port);
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Started last, since serve() reads m_listener and m_wake without a lock.
    m_thread = std::thread([this] { serve(); });
}

HttpTestServer::~HttpTestServer() {
    const char stop = 0;
    (void)::write(m_wake[1], &stop, 1);
    m_thread.join();
    for (const int connection : m_unanswered)
        ::close(connection);
    ::close(m_listener);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

int HttpTestServer::requestCount(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_requestCounts.find(path);
    return found == m_requestCounts.end() ? 0 : found->second;
}

void HttpTestServer::serve() {
    for (;;) {
        pollfd watched[] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0)
            continue;
        // Looked at before the listener, so that a stop request wins over connections still
        // waiting.
        if (watched[1].revents != 0)
            return;
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            answer(connection);
    }
}

void HttpTestServer::answer(int connection) {
    const std::string path = readRequestPath(connection);
    Reply reply{404, "not found", {}, false};
    {
        const std::lock_guard lock(m_mutex);
        // The count before this request picks the reply: with three replies, six requests get 0,
        // 1, 2, 0, 1, 2. Paths without a route are counted too.
        const int index = m_requestCounts[path]++;
        if (const auto route = m_routes.find(path); route != m_routes.end() && !route->second.empty())
            reply = route->second[static_cast<std::size_t>(index) % route->second.size()];
    }
    if (reply.neverAnswer) {
        // Kept open until the destructor, so that the client meets silence and not a closed
        // connection.
        m_unanswered.push_back(connection);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                       " Test\r\nContent-Length: " + std::to_string(reply.body.size()) +
                       "\r\nConnection: close\r\n";
    if (!reply.location.empty())
        head += "Location: " + reply.location + "\r\n";
    sendAll(connection, head + "\r\n" + reply.body);
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

// Borrows a free port from the system and closes its socket again, so that a connection attempt
// there finds no listener.
std::string unreachableHost() {
    const auto [fd, port] = listenOnLoopback();
    ::close(fd);
    return "127.0.0.1:" + std::to_string(port);
}

} // namespace onlinetest
