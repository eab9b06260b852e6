/*
 * Checks which answers make platform::httpGet return their body, which make it return an empty
 * buffer, and how long a silent server can hold the call. One table scripts the server's replies
 * by path, and a second pairs URLs with the expected body. An empty string stands for failure
 * there, so a caller cannot tell a 200 answer with an empty body from a failed request.
 */
#include "http_test_server.h"
#include "platform/http_get.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using onlinetest::HttpTestServer;
using onlinetest::Reply;

// Short enough that a request left without an answer ends the test quickly.
const platform::HttpTimeouts shortTimeouts{500ms, 1000ms};

// The path goes into the Location header as it is, so it can also be a full URL with another
// scheme, as for /to-file.
Reply redirectTo(const std::string& path) {
    return {302, "", path, false};
}

} // namespace

TEST(HttpGet, BodyOnlyForA2xxAnswerWithinTheLimits) {
    const std::string cap(platform::httpMaxBodyBytes, 'x');
    // The chain from /r1 through /r5 to /ok takes exactly five redirects, and /r0 puts a sixth in
    // front, so the two rows lie on either side of the limit.
    HttpTestServer server({
        {"/ok", {{200, "body", {}, false}}},
        {"/created", {{201, "made", {}, false}}},
        {"/empty", {{200, "", {}, false}}},
        {"/error", {{500, "error page", {}, false}}},
        {"/gone", {{404, "missing page", {}, false}}},
        {"/moved", {redirectTo("/ok")}},
        {"/loop", {redirectTo("/loop")}},
        {"/r1", {redirectTo("/r2")}},
        {"/r2", {redirectTo("/r3")}},
        {"/r3", {redirectTo("/r4")}},
        {"/r4", {redirectTo("/r5")}},
        {"/r5", {redirectTo("/ok")}},
        {"/r0", {redirectTo("/r1")}},
        {"/to-file", {redirectTo("file:///etc/hostname")}},
        {"/cap", {{200, cap, {}, false}}},
        {"/over-cap", {{200, std::string(20u * 1024 * 1024, 'x'), {}, false}}},
        {"/silent", {{200, "", {}, true}}},
    });
    struct Case {
        const char* name;
        std::string url;
        std::string body;
    } cases[] = {
        {"200", server.url("/ok"), "body"},
        {"201 counts as success", server.url("/created"), "made"},
        {"empty body", server.url("/empty"), ""},
        {"500 with a body", server.url("/error"), ""},
        {"404 with a body", server.url("/gone"), ""},
        {"unknown path", server.url("/nothing"), ""},
        {"one redirect is followed", server.url("/moved"), "body"},
        {"five redirects are followed", server.url("/r1"), "body"},
        {"a sixth redirect is refused", server.url("/r0"), ""},
        {"redirect loop", server.url("/loop"), ""},
        {"redirect to a local file", server.url("/to-file"), ""},
        {"file URL", "file:///etc/hostname", ""},
        {"no URL", "", ""},
        {"nothing listens", "http://" + onlinetest::unreachableHost() + "/ok", ""},
        {"never answers", server.url("/silent"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::httpGet(c.url, shortTimeouts), platform::toByteBuffer(c.body)) << c.name;

    EXPECT_EQ(platform::httpGet(server.url("/cap"), shortTimeouts).size(), platform::httpMaxBodyBytes)
        << "a body of exactly the limit";
    // The oversized body must be dropped whole; one cut off at the limit would not be empty.
    EXPECT_TRUE(platform::httpGet(server.url("/over-cap"), shortTimeouts).empty()) << "20 MiB";
}

TEST(HttpGet, AnAnswerThatNeverComesEndsAtTheWholeTimeout) {
    HttpTestServer server({{"/silent", {{200, "", {}, true}}}});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(platform::httpGet(server.url("/silent"), {200ms, 300ms}).empty());
    const auto took = std::chrono::steady_clock::now() - start;
    // The floor of 250 ms lies between the two limits given, 200 ms and 300 ms, so a call that
    // gave up at the first one would fail here. The wide upper bound leaves room for a busy
    // machine.
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 5s);
}
