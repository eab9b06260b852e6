/*
 * Serves a fixed map of pages over HTTP on a loopback port and records the paths asked for. The
 * constructor opens the port and starts an accepting thread, which gives each connection a thread
 * of its own. These threads wait in short poll steps so that they notice m_stopping, which the
 * destructor sets before joining them. The recorded paths are shared under m_mutex.
 */
#include "web_stub.h"

#include <QUrl>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace e2e {
namespace {

constexpr int pollStepMs = 100;
constexpr std::size_t maxRequestBytes = 64 * 1024;

// The path of a request line's target: "/a/b" as it is, or the path of "http://host/a/b",
// which is how a request reaches a proxy. The query is dropped.
std::string requestPath(const std::string& requestLine) {
    // "GET /a/b?x=1 HTTP/1.1" gives "/a/b": the target is what stands between the first two
    // spaces.
    const std::size_t start = requestLine.find(' ');
    const std::size_t end = requestLine.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos)
        return {};
    const QUrl target(QString::fromLatin1(requestLine.substr(start + 1, end - start - 1)));
    return target.path().toStdString();
}

// Null stands for an unknown page and gives 404; an empty page is still a 200.
std::string reply(const std::string* body) {
    const std::string status = body != nullptr ? "200 OK" : "404 Not Found";
    const std::string content = body != nullptr ? *body : std::string();
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(content.size())
         + "\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n" + content;
}

} // namespace

WebStub::WebStub(std::map<std::string, std::string> pages) : m_pages(std::move(pages)) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    // The port stays 0, so the system picks a free one; getsockname() below tells which.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 16) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener >= 0)
            ::close(listener);
        // No thread has been started here, so the destructor finds nothing to join.
        return;
    }
    m_listener = listener;
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptConnections(); });
}

WebStub::~WebStub() {
    // The order matters: the acceptor is joined first because it adds to m_answers, then the
    // answers, and the listener is closed once no thread polls it.
    m_stopping = true;
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (std::thread& answer : m_answers)
        answer.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

QProcessEnvironment WebStub::proxyEnvironment(QProcessEnvironment base) const {
    // Exceptions and other proxy settings inherited from the runner could lead requests past the
    // stub.
    for (const char* name : {"no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY", "https_proxy", "HTTPS_PROXY"})
        base.remove(QString::fromLatin1(name));
    base.insert(QStringLiteral("http_proxy"), QStringLiteral("http://127.0.0.1:%1").arg(m_port));
    return base;
}

std::vector<std::string> WebStub::requestedPaths() const {
    // Returns a copy made under the lock, as answering threads may still be adding paths.
    const std::lock_guard lock(m_mutex);
    return m_requested;
}

void WebStub::acceptConnections() {
    while (!m_stopping) {
        pollfd listener{m_listener, POLLIN, 0};
        // A timeout or an error goes back to the loop's check of m_stopping.
        if (::poll(&listener, 1, pollStepMs) <= 0)
            continue;
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        // Only this thread touches m_answers until the destructor joins it.
        m_answers.emplace_back([this, connection] { answer(connection); });
    }
}

void WebStub::answer(int connection) {
    std::string request;
    char chunk[4096];
    // The blank line that ends the headers may arrive split over two reads, so the search covers
    // all the text so far. The size limit stops a request whose headers never end.
    while (!m_stopping && request.find("\r\n\r\n") == std::string::npos && request.size() < maxRequestBytes) {
        pollfd client{connection, POLLIN, 0};
        if (::poll(&client, 1, pollStepMs) <= 0)
            continue;
        const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0)
            break;
        request.append(chunk, std::size_t(got));
    }
    if (request.find("\r\n\r\n") != std::string::npos) {
        const std::string path = requestPath(request.substr(0, request.find("\r\n")));
        {
            // The path is recorded before the reply goes out, so a client that has its answer will
            // find it listed, even for a 404.
            const std::lock_guard lock(m_mutex);
            m_requested.push_back(path);
        }
        const auto page = m_pages.find(path);
        const std::string bytes = reply(page != m_pages.end() ? &page->second : nullptr);
        for (std::size_t sent = 0; sent < bytes.size();) {
            // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a
            // connection closed by the client an error return instead of a SIGPIPE that would end
            // the test process.
            const ssize_t put = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (put <= 0)
                break;
            sent += std::size_t(put);
        }
    }
    ::close(connection);
}

} // namespace e2e
