#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// An HTTP server on 127.0.0.1 that stands for the web: a program told to use it as its proxy
// reaches no real site, and every request is answered from a table of pages by path (the host is
// not looked at); any other path gets "404 Not Found". Every wait is bounded, so a client that
// sends nothing never holds it.
class WebStub {
public:
    // pages: path ("/qt/yz/gy.php") to the bytes of the reply's body.
    explicit WebStub(std::map<std::string, std::string> pages);
    ~WebStub();
    WebStub(const WebStub&) = delete;
    WebStub& operator=(const WebStub&) = delete;

    bool isRunning() const { return m_listener >= 0; }

    // base with this server as the proxy of every plain HTTP request, and no exceptions to it.
    QProcessEnvironment proxyEnvironment(QProcessEnvironment base) const;

    // The paths asked for so far, in the order they came.
    std::vector<std::string> requestedPaths() const;

private:
    void acceptConnections();
    void answer(int connection);

    const std::map<std::string, std::string> m_pages;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requested;
    std::vector<std::thread> m_answers;
    std::thread m_acceptor;
};

} // namespace e2e
