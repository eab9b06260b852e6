/*
 * Feeds a table of address strings to online::openWebAddress, with a callback that records what it
 * is given instead of opening anything. Absolute http and https addresses with a host must reach
 * the callback; other schemes, paths, option-like text and malformed addresses must not.
 */
#include "online/web_address.h"

#include <gtest/gtest.h>

TEST(WebAddress, OnlyAbsoluteHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* name;
        const char* url;
        bool opened;
    } cases[] = {
        {"http", "http://www.bellorn.example/", true},
        {"https with path and query", "https://www.bellorn.example/dl/3.3.zip?from=3.2", true},
        {"scheme in capitals", "HTTP://WWW.BELLORN.EXAMPLE", true},
        {"loopback with port", "http://127.0.0.1:8080/banner", true},
        {"file", "file:///etc/passwd", false},
        {"javascript", "javascript:alert(1)", false},
        {"local path", "/usr/bin/xterm", false},
        {"relative path", "tav/3.php", false},
        {"option", "-e", false},
        {"long option", "--help", false},
        {"empty", "", false},
        {"scheme without host", "http://", false},
        {"no authority", "http:/www.bellorn.example", false},
        {"ftp", "ftp://www.bellorn.example/", false},
        {"mailto", "mailto:someone@bellorn.example", false},
        {"blank in the host", "http://www bellorn.example/", false},
        {"leading blank", " http://www.bellorn.example/", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> opened;
        online::openWebAddress(
            [&](const std::string& url) {
                opened.push_back(url);
                return true;
            },
            c.url);
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.name;
    }
}
