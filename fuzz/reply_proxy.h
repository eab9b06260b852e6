#pragma once

#include "http_test_server.h"

#include <map>
#include <string>

namespace fuzzsupport {

// A loopback test server that every http:// and https:// request of this process reaches as its
// proxy, whatever host the address names: a fuzzed reply can name any address, and nothing
// leaves the machine. Its routes are absolute addresses ("http://host/path"); the proxy setting
// lasts as long as the object.
class ReplyProxy {
public:
    explicit ReplyProxy(std::map<std::string, std::string> pages);
    ~ReplyProxy();
    ReplyProxy(const ReplyProxy&) = delete;
    ReplyProxy& operator=(const ReplyProxy&) = delete;

private:
    onlinetest::HttpTestServer m_server;
};

} // namespace fuzzsupport
