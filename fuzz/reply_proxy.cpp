/*
 * Serves canned pages from a local server and routes the process's HTTP traffic to it through
 * environment variables, which the destructor removes rather than restores.
 */
#include "reply_proxy.h"

#include <cstdlib>

namespace fuzzsupport {

namespace {

std::map<std::string, std::vector<onlinetest::Reply>> routesOf(std::map<std::string, std::string> pages) {
    std::map<std::string, std::vector<onlinetest::Reply>> routes;
    for (auto& [address, body] : pages)
        routes[address] = {onlinetest::Reply{200, std::move(body), {}, false}};
    return routes;
}

// An inherited no_proxy could let a host bypass the server, and the others could name a different
// proxy.
constexpr const char* unsetVariables[] = {"no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY", "HTTPS_PROXY"};

} // namespace

ReplyProxy::ReplyProxy(std::map<std::string, std::string> pages) : m_server(routesOf(std::move(pages))) {
    for (const char* name : unsetVariables)
        ::unsetenv(name);
    const std::string proxy = "http://" + m_server.host();
    ::setenv("http_proxy", proxy.c_str(), 1);
    ::setenv("https_proxy", proxy.c_str(), 1);
}

ReplyProxy::~ReplyProxy() {
    ::unsetenv("http_proxy");
    ::unsetenv("https_proxy");
}

} // namespace fuzzsupport
