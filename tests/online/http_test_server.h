#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace onlinetest {

// One answer of the test server.
struct Reply {
    int status = 200;
    std::string body;
    std::string location;     // sent as a Location header when not empty
    bool neverAnswer = false; // the connection is accepted, read and then left without an answer
};

// An HTTP server on 127.0.0.1 at a port the system chooses, standing in for the maker's sites.
// Each path answers with its replies in turn, starting again after the last; any other path
// gets 404.
// Connections are served one after another.
class HttpTestServer {
public:
    explicit HttpTestServer(std::map<std::string, std::vector<Reply>> routes);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // "127.0.0.1:<port>", as a site setting is given.
    const std::string& host() const { return m_host; }
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const { return "http://" + m_host + path; }
    // How many requests asked for path so far.
    int requestCount(const std::string& path) const;

private:
    void serve();
    void answer(int connection);

    std::map<std::string, std::vector<Reply>> m_routes;
    std::map<std::string, int> m_requestCounts;
    mutable std::mutex m_mutex;
    std::vector<int> m_unanswered;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::string m_host;
    std::thread m_thread;
};

// "127.0.0.1:<port>" of a port where nothing listens.
std::string unreachableHost();

} // namespace onlinetest
