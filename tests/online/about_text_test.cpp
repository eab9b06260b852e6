/*
 * Runs LoadAboutText against two loopback HTTP servers and a recording view, and OpenHomepage
 * against a recording callback. Each table row scripts the replies of both servers and names the
 * text, the boxes, the window's fate and the number of requests the second server should see. The
 * second site is expected to be asked only when the first gave no page with the marker. When both
 * fail, one message box appears and the window is destroyed.
 */
#include "http_test_server.h"
#include "online/about_text.h"
#include "site_settings.h"

#include <gtest/gtest.h>
#include <optional>

using namespace std::chrono_literals;

namespace {

using online::MessageBoxFlags;
using onlinetest::HttpTestServer;
using onlinetest::Reply;

const std::string aboutPath = "/qt/yz/gy.php";
// Handed to LoadAboutText as an argument, so the page cases do not depend on the marker built into
// site_settings.
const std::string marker = "[bellorn-about]";

// The about window as a test sees it.
class FakeAboutView : public online::AboutView {
public:
    online::MessageBoxButton showMessageBox(const std::string& message, const std::string& title,
                                            MessageBoxFlags flags) override {
        // Joins title, text and numeric flags, so that one string comparison covers all three, as
        // in "提示|加载失败！|0".
        boxes.push_back(title + "|" + message + "|" + std::to_string(static_cast<int>(flags)));
        return online::MessageBoxButton::Ok;
    }
    void processPendingEvents() override { ++pendingEventRuns; }
    void setAboutText(const std::string& cp936Text) override { text = cp936Text; }
    void destroyWindow() override { destroyed = true; }

    std::vector<std::string> boxes;
    int pendingEventRuns = 0;
    // Empty until setAboutText() is called, which keeps "no text was set" apart from "an empty
    // text was set", the result for a page that is only the marker.
    std::optional<std::string> text;
    bool destroyed = false;
};

Reply page(const std::string& body) {
    return {200, body, {}, false};
}

} // namespace

TEST(AboutText, ThePageWithTheMarkerIsShownWithoutIt) {
    const std::string failed = "提示|加载失败！|0";
    // "关于\r\n第二行" in code page 936.
    const std::string gbk = "\xB9\xD8\xD3\xDA\r\n\xB5\xDA\xB6\xFE\xD0\xD0";
    // Markers are taken out in a single pass: "[bellorn-abo[bellorn-about]ut]" loses the inner
    // marker, and the "[bellorn-about]" that closes up around the gap stays in the text.
    struct Case {
        const char* name;
        std::vector<Reply> maker;
        std::vector<Reply> second;
        std::optional<std::string> text; // nothing: the window is destroyed after "加载失败！"
        int secondRequests;
    } cases[] = {
        {"maker's page", {page("first" + marker)}, {page("second" + marker)}, "first", 0},
        {"maker's page without the marker",
         {page("<html>error</html>")},
         {page(marker + "second")},
         "second",
         1},
        {"maker's page 404", {{404, "x" + marker, {}, false}}, {page(marker + "second")}, "second", 1},
        {"maker's site never answers", {{200, "", {}, true}}, {page(marker + "second")}, "second", 1},
        {"marker several times, line breaks kept",
         {page(marker + "a\r\n" + marker + "b\n" + marker + marker)},
         {},
         "a\r\nb\n",
         0},
        {"only the marker", {page(marker)}, {}, "", 0},
        {"part of a marker stays", {page("[bellorn-abo" + marker + "ut]")}, {}, "[bellorn-about]", 0},
        {"code page 936 text with line breaks", {page(marker + gbk)}, {}, gbk, 0},
        {"neither page has the marker", {page("first")}, {page("[bellorn-about")}, std::nullopt, 1},
        {"neither site delivers", {{500, "", {}, false}}, {{200, "", {}, true}}, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        HttpTestServer maker({{aboutPath, c.maker}});
        HttpTestServer second({{aboutPath, c.second}});
        FakeAboutView view;
        // The short time limits let the rows whose server never answers end quickly.
        online::LoadAboutText(view, {maker.host(), second.host(), marker, {300ms, 600ms}});
        EXPECT_EQ(view.text, c.text) << c.name;
        EXPECT_EQ(view.destroyed, !c.text) << c.name;
        EXPECT_EQ(view.boxes, c.text ? std::vector<std::string>{} : std::vector{failed}) << c.name;
        EXPECT_EQ(second.requestCount(aboutPath), c.secondRequests) << c.name;
        // Pending events run once for each site asked: 1 when the first page is enough, 2 when the
        // second site is tried too.
        EXPECT_EQ(view.pendingEventRuns, 1 + c.secondRequests) << c.name;
    }
}

TEST(AboutText, NeitherSiteReachable) {
    FakeAboutView view;
    // Nothing listens at either address, so here the connection itself fails, not the reply.
    online::LoadAboutText(view, {onlinetest::unreachableHost(), onlinetest::unreachableHost(), marker, {}});
    EXPECT_EQ(view.boxes, std::vector<std::string>{"提示|加载失败！|0"});
    EXPECT_TRUE(view.destroyed);
    EXPECT_FALSE(view.text);
}

TEST(AboutText, TheBuiltMarkerHasFifteenCharacters) {
    EXPECT_EQ(std::string(site_settings::aboutTextMarker).size(), 15u);
}

TEST(AboutText, TheHomePageIsOpenedAsAnHttpAddress) {
    struct Case {
        const char* name;
        std::string host;
        std::vector<std::string> opened;
    } cases[] = {
        {"host", "www.bellorn.example", {"http://www.bellorn.example"}},
        {"no host", "", {}},
        {"host with a blank", "www bellorn.example", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> opened;
        // Plays the browser and reports success; a refused host shows as no call at all.
        online::OpenHomepage(c.host, [&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        EXPECT_EQ(opened, c.opened) << c.name;
    }
}
