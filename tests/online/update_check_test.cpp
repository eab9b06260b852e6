/*
 * Drives whole update checks through a scripted site, a recording window and a recording browser
 * callback, held together by CheckRig. A typical test scripts the replies, sets the mode, the
 * user's answer and the starting banner, and then calls runChecks(), which runs the checks on
 * worker threads while the test's own thread serves their UI steps. Afterwards it compares the
 * boxes, the opened addresses, the banner and the window height. The items of a reply count by
 * position: version, download link, box text, picture address, banner link, and a number that lets
 * an automatic check show its box.
 */
#include "fake_banner_view.h"
#include "http_test_server.h"
#include "online/update_check.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

using online::MessageBoxButton;
using online::MessageBoxFlags;
using onlinetest::FakeBannerView;
using onlinetest::HttpTestServer;
using onlinetest::Reply;

const std::string updatePath = "/qt/yz/tav/3.php";
const std::string upToDate = "当前已是最新版本 3.2";
const std::string downloadLink = "http://dl.bellorn.example/3.3.zip";
const std::string bannerLink = "http://www.bellorn.example/banner";
const platform::HttpTimeouts shortTimeouts{300ms, 600ms};

// The width of 511 is what the banner cases read back later, as proof that this picture was
// fetched and decoded.
std::string bannerPictureBytes() {
    platform::Picture picture;
    picture.createBlank(511, 50);
    const platform::ByteBuffer bytes = picture.saveBytes(platform::PictureFormat::Bmp);
    return std::string(bytes.begin(), bytes.end());
}

// An update reply holding the given items, in order.
Reply replyWith(const std::vector<std::string>& items) {
    // Items are inserted without escaping, so their text must already be valid inside an XML
    // element.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><update>";
    for (const std::string& item : items)
        xml += "<item>" + item + "</item>";
    return {200, xml + "</update>", {}, false};
}

// A reply offering version 9 with a banner, its last item made hostile by inner.
std::string hostileReply(const std::string& inner) {
    // Cutting off the closing tag makes room for inner as the sixth item of an otherwise complete
    // reply. Version 9 would raise a yes/no box in a manual check, so an up-to-date box shows that
    // the reply was turned away whole and not read up to the hostile part.
    const std::string items = replyWith({"9", downloadLink, "新版", "", bannerLink}).body;
    return items.substr(0, items.size() - std::string("</update>").size()) + "<item>" + inner + "</item></update>";
}

// The site, the main window and the browser of one test.
struct CheckRig {
    // An empty site stands for the rig's own server; a host given here, such as an unreachable
    // one, takes its place.
    explicit CheckRig(std::map<std::string, std::vector<Reply>> routes, const std::string& site = {})
        : server(std::move(routes)), check(
                                         view, state, site.empty() ? server.host() : site,
                                         [this](const std::string& url) {
                                             opened.push_back(url);
                                             return true;
                                         },
                                         shortTimeouts) {}

    // Runs count checks at once on threads of their own, this thread serving the UI.
    void runChecks(int count = 1) {
        // Atomic because the workers raise it while serve() reads it on this thread.
        std::atomic<int> finished = 0;
        std::vector<std::thread> threads;
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&] {
                check.CheckForUpdates();
                ++finished;
            });
        // Must come before the joins: a worker blocks in runOnUiThread() until its step is served
        // here, so joining first would leave both sides waiting for each other.
        EXPECT_TRUE(view->serve([&] { return finished == count; })) << "checks did not end";
        // Works after a failed serve() as well, since the closed view lets later steps return at
        // once and the workers run to their end.
        for (std::thread& thread : threads)
            thread.join();
        // Checked for each run, so every test that uses runChecks() also covers the thread rule
        // and the height rule.
        EXPECT_EQ(view->offUiThreadCalls, 0);
        EXPECT_EQ(view->heightRuleBreaches, 0);
    }

    // The order of declaration matters: check is built from the server's host, the view and the
    // state, so it has to come after them.
    HttpTestServer server;
    std::shared_ptr<FakeBannerView> view = std::make_shared<FakeBannerView>();
    std::shared_ptr<online::UpdateState> state = std::make_shared<online::UpdateState>();
    std::vector<std::string> opened;
    online::UpdateCheck check;
};

FakeBannerView::Box yesNo(const std::string& text) {
    return {text, "提示", MessageBoxFlags::YesNo};
}
FakeBannerView::Box upToDateBox() {
    return {upToDate, "提示", MessageBoxFlags::Ok};
}

} // namespace

// A manual check ends in a box either way: yes/no for a newer version, otherwise the up-to-date
// one. An automatic check shows nothing unless the version is newer and the sixth item reads as a
// number clearly above 0. The download link is opened only after Yes in the yes/no box.
TEST(UpdateCheck, VersionModeAndAnswerDecideTheBoxAndTheDownload) {
    struct Case {
        const char* name;
        // Compared as a number with 3.2, within a small tolerance: 3.2000001 is 0.0000001 above
        // and still counts as up to date, while 3.2000002 is 0.0000002 above and counts as newer.
        std::string version;
        // The sixth item. It matters to automatic checks only: a manual check shows the box for
        // version 10 although the item is "0".
        std::string forceNotify;
        bool manual;
        MessageBoxButton answer;
        std::vector<FakeBannerView::Box> boxes;
        bool downloads;
    } cases[] = {
        {"3.2 is no newer", "3.2", "1", true, MessageBoxButton::Yes, {upToDateBox()}, false},
        {"3.2000001 is within the tolerance",
         "3.2000001",
         "1",
         true,
         MessageBoxButton::Yes,
         {upToDateBox()},
         false},
        {"3.2000002 is newer, No", "3.2000002", "", true, MessageBoxButton::No, {yesNo("新版")}, false},
        {"3.21 is newer, Yes", "3.21", "", true, MessageBoxButton::Yes, {yesNo("新版")}, true},
        {"10 is newer, Yes", "10", "0", true, MessageBoxButton::Yes, {yesNo("新版")}, true},
        {"older version", "3.1", "1", true, MessageBoxButton::Yes, {upToDateBox()}, false},
        {"automatic, up to date", "3.2", "1", false, MessageBoxButton::Yes, {}, false},
        {"automatic, item 6 empty", "3.21", "", false, MessageBoxButton::Yes, {}, false},
        {"automatic, item 6 is 0", "3.21", "0", false, MessageBoxButton::Yes, {}, false},
        {"automatic, item 6 within the tolerance",
         "3.21",
         "0.00000001",
         false,
         MessageBoxButton::Yes,
         {},
         false},
        {"automatic, item 6 is 1, Yes", "3.21", "1", false, MessageBoxButton::Yes, {yesNo("新版")}, true},
        {"automatic, item 6 is 1, No", "3.21", "1", false, MessageBoxButton::No, {yesNo("新版")}, false},
        {"automatic, item 6 with blanks", "3.21", " 1 ", false, MessageBoxButton::Yes, {yesNo("新版")}, true},
        {"version with trailing letters reads 3.3",
         "3.3beta",
         "",
         true,
         MessageBoxButton::Yes,
         {yesNo("新版")},
         true},
        {"version with blanks reads 4", " 4 ", "", true, MessageBoxButton::Yes, {yesNo("新版")}, true},
        {"version 1e9 is newer", "1e9", "", true, MessageBoxButton::Yes, {yesNo("新版")}, true},
        {"version without a number reads 0",
         "beta",
         "1",
         true,
         MessageBoxButton::Yes,
         {upToDateBox()},
         false},
        {"empty version reads 0", "", "1", true, MessageBoxButton::Yes, {upToDateBox()}, false},
    };
    for (const Case& c : cases) {
        CheckRig setup({{updatePath, {replyWith({c.version, downloadLink, "新版", "", "", c.forceNotify})}}});
        setup.state->manualUpdateCheck = c.manual ? 1 : 0;
        // Rows that expect no yes/no box still preset Yes, which shows that the preset alone opens
        // nothing.
        setup.view->answer = c.answer;
        setup.runChecks();
        EXPECT_EQ(setup.view->boxes, c.boxes) << c.name;
        EXPECT_EQ(setup.opened,
                  c.downloads ? std::vector<std::string>{downloadLink} : std::vector<std::string>{})
            << c.name;
    }
}

// The box appears whatever the link holds; only the opening after Yes is refused.
TEST(UpdateCheck, ADownloadLinkThatIsNoWebAddressIsNotOpened) {
    for (const std::string link : {"", "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "-e"}) {
        CheckRig setup({{updatePath, {replyWith({"3.3", link, "新版", "", "", "1"})}}});
        setup.state->manualUpdateCheck = 1;
        setup.view->answer = MessageBoxButton::Yes;
        setup.runChecks();
        EXPECT_EQ(setup.view->boxes, std::vector{yesNo("新版")}) << link;
        EXPECT_TRUE(setup.opened.empty()) << link;
    }
}

// Such a reply acts like one whose items are all empty. The version reads 0, so a manual check
// reports up to date and an automatic one stays silent, and a banner left by an earlier check goes
// away together with its link.
TEST(UpdateCheck, AFailedOrEmptyReplyReadsAsUpToDateWithoutBanner) {
    const std::string huge(20u * 1024 * 1024, ' ');
    // The 404 and 20 MiB rows carry version 9 in their bodies, so the up-to-date box proves that
    // those bodies were not used.
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        std::string site;
    } cases[] = {
        {"empty body", {{200, "", {}, false}}, ""},
        {"not XML", {{200, "<html>busy</html", {}, false}}, ""},
        {"404", {{404, replyWith({"9", "", "", "", bannerLink, "1"}).body, {}, false}}, ""},
        {"20 MiB body", {{200, "<update><item>9</item><item>" + huge + "</item></update>", {}, false}}, ""},
        {"redirect loop", {{302, "", updatePath, false}}, ""},
        {"never answers", {{200, "", {}, true}}, ""},
        {"site unreachable", {}, onlinetest::unreachableHost()},
    };
    for (const Case& c : cases) {
        for (const bool manual : {true, false}) {
            CheckRig setup({{updatePath, c.replies}}, c.site);
            // Starting with a visible banner and a stored link shows that the failed check clears
            // both and shrinks the window back, which a hidden banner could not show.
            setup.view->startWithBannerVisible();
            setup.state->bannerLink = bannerLink;
            setup.state->manualUpdateCheck = manual ? 1 : 0;
            setup.runChecks();
            EXPECT_EQ(setup.view->boxes,
                      manual ? std::vector{upToDateBox()} : std::vector<FakeBannerView::Box>{})
                << c.name << (manual ? ", manual" : ", automatic");
            EXPECT_FALSE(setup.view->isBannerVisible()) << c.name;
            EXPECT_EQ(setup.view->windowHeight(), setup.view->startHeight()) << c.name;
            EXPECT_EQ(setup.state->bannerLink, "") << c.name;
        }
    }
}

// Replies built to keep the reader busy for minutes are turned away at once, as malformed ones.
TEST(UpdateCheck, AHostileReplyReadsAsUpToDateAtOnce) {
    // Both texts are well formed, so the depth of the one and the attribute count of the other are
    // what gets them refused.
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "<n>";
    for (int i = 0; i < 100'000; ++i)
        deep += "</n>";
    // The numbered names a0 to a49999 keep the attributes distinct, because XML forbids the same
    // name twice on one element.
    std::string attributes = "<a";
    for (int i = 0; i < 50'000; ++i)
        attributes += " a" + std::to_string(i) + "='1'";
    attributes += "/>";
    const struct {
        const char* name;
        std::string inner;
    } cases[] = {
        {"100,000 nested elements", deep},
        {"50,000 attributes on one element", attributes},
    };
    for (const auto& c : cases) {
        CheckRig setup({{updatePath, {{200, hostileReply(c.inner), {}, false}}}});
        setup.state->manualUpdateCheck = 1;
        // This also bounds the time: serve() gives up, and the run fails, when no step has come by
        // its deadline of 20 seconds.
        setup.runChecks();
        EXPECT_EQ(setup.view->boxes, std::vector{upToDateBox()}) << c.name;
        EXPECT_FALSE(setup.view->isBannerVisible()) << c.name;
    }
}

TEST(UpdateCheck, AReplyWithFewerThanSixItemsLeavesTheRestEmpty) {
    // Items four to six are missing: no picture, no banner link and no number for automatic
    // checks.
    CheckRig setup({{updatePath, {replyWith({"5", downloadLink, "新版"})}}});
    setup.state->manualUpdateCheck = 1;
    setup.view->answer = MessageBoxButton::Yes;
    setup.runChecks();
    EXPECT_EQ(setup.view->boxes, std::vector{yesNo("新版")});
    EXPECT_EQ(setup.opened, std::vector{downloadLink});
    EXPECT_FALSE(setup.view->isBannerVisible());

    // Repeats the check on the same rig in automatic mode; the server gives its only reply again.
    // The boxes are cleared first because the view keeps adding to them.
    setup.state->manualUpdateCheck = 0;
    setup.view->boxes.clear();
    setup.runChecks();
    EXPECT_TRUE(setup.view->boxes.empty()) << "automatic: a missing item 6 reads 0";
}

// The link alone decides whether the banner shows: it appears even when the picture is missing or
// unreadable, and a hidden banner still gets its picture, as the width of 511 in the "hidden" row
// shows.
TEST(UpdateCheck, TheBannerFollowsTheReplyAndTheWindowFollowsTheBanner) {
    struct Case {
        const char* name;
        bool visibleBefore;
        std::string link;
        std::string picturePath;
        bool visibleAfter;
        int pictureWidth;
    } cases[] = {
        {"shown", false, bannerLink, "/banner.bmp", true, 511},
        {"already visible", true, bannerLink, "/banner.bmp", true, 511},
        {"hidden", true, "", "/banner.bmp", false, 511},
        {"stays hidden", false, "", "", false, 0},
        {"picture answers 404", false, bannerLink, "/missing.bmp", true, 0},
        {"picture is no picture", false, bannerLink, "/not-a-picture", true, 0},
        {"no picture URL", false, bannerLink, "", true, 0},
        {"any link text shows the banner", false, "javascript:alert(1)", "/banner.bmp", true, 511},
    };
    for (const Case& c : cases) {
        // This rig only serves the pictures, and its own check is not run; the check under test
        // belongs to site.
        CheckRig setup({{"/banner.bmp", {{200, bannerPictureBytes(), {}, false}}},
                        {"/not-a-picture", {{200, "<html>GIF89a</html>", {}, false}}}});
        // The reply names the server's own address, known only once it runs.
        CheckRig site(
            {{updatePath,
              {replyWith({"3.2", "", "", c.picturePath.empty() ? "" : setup.server.url(c.picturePath), c.link,
                          ""})}}});
        if (c.visibleBefore)
            site.view->startWithBannerVisible();
        site.runChecks();
        EXPECT_EQ(site.view->isBannerVisible(), c.visibleAfter) << c.name;
        EXPECT_EQ(site.view->windowHeight(),
                  site.view->startHeight() + (c.visibleAfter ? online::bannerStep : 0))
            << c.name;
        EXPECT_EQ(site.view->pictureWidth(), c.pictureWidth) << c.name;
        EXPECT_EQ(site.state->bannerLink, c.link) << c.name;
        EXPECT_TRUE(site.view->boxes.empty()) << c.name << ": automatic and up to date";
    }
}

// The second check finds the banner already visible and must not add the step again: from 420 the
// height becomes 420 + bannerStep, not 420 + 2 * bannerStep.
TEST(UpdateCheck, TwoChecksInARowLeaveTheWindowOneStepTaller) {
    CheckRig setup({{updatePath, {replyWith({"3.2", "", "", "", bannerLink, ""})}}});
    setup.runChecks();
    setup.runChecks();
    EXPECT_TRUE(setup.view->isBannerVisible());
    EXPECT_EQ(setup.view->windowHeight(), setup.view->startHeight() + online::bannerStep);
}

// Twelve requests go four times through the three replies: banner, none, banner. That brings
// changes in both directions and also two banner replies in a row, where the last reply of a round
// meets the first of the next.
TEST(UpdateCheck, ChecksRunningAtOnceKeepTheWindowOneStepTallerExactlyWhileTheBannerIsVisible) {
    // The replies alternate between a banner and none, so the checks keep showing and hiding it.
    CheckRig setup({{updatePath,
                     {replyWith({"3.2", "", "", "", bannerLink, ""}), replyWith({"3.2", "", "", "", "", ""}),
                      replyWith({"3.2", "", "", "", bannerLink, ""})}}});
    setup.runChecks(12); // checks the rule after every step on the UI thread
    EXPECT_EQ(setup.server.requestCount(updatePath), 12);
    // Which check finishes last depends on thread timing, so the final state is not fixed. Height
    // and stored link must agree with whichever state came out.
    const bool visible = setup.view->isBannerVisible();
    EXPECT_EQ(setup.view->windowHeight(), setup.view->startHeight() + (visible ? online::bannerStep : 0));
    EXPECT_EQ(setup.state->bannerLink.empty(), !visible);
}

// A check stores any link text and shows the banner for it, so a link that is no web address is
// turned away here, at the click.
TEST(UpdateCheck, ClickingTheBannerOpensItsLinkWhenItIsAWebAddress) {
    struct Case {
        const char* name;
        std::string link;
        bool opened;
    } cases[] = {
        {"web address", bannerLink, true},
        {"empty link", "", false},
        {"javascript", "javascript:alert(1)", false},
        {"local file", "file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        CheckRig setup({});
        setup.state->bannerLink = c.link;
        setup.check.OnBannerClicked();
        EXPECT_EQ(setup.opened, c.opened ? std::vector{c.link} : std::vector<std::string>{}) << c.name;
    }
}

TEST(UpdateCheck, TheMenuCheckRunsOnAWorkerThreadAndAlwaysAnswers) {
    CheckRig setup({{updatePath, {replyWith({"3.2", "", "", "", bannerLink, ""})}}});
    // Has to return before the check is done, because the check's UI steps run only in the serve()
    // call that follows.
    setup.check.CheckForUpdatesManually();
    EXPECT_EQ(setup.state->manualUpdateCheck, 1);
    // There is no thread to join here, so the box marks the end of the wait. The banner is
    // examined right after it, so it must have been shown no later than the box.
    EXPECT_TRUE(setup.view->serve([&] { return !setup.view->boxes.empty(); }));
    EXPECT_EQ(setup.view->boxes, std::vector{upToDateBox()});
    EXPECT_TRUE(setup.view->isBannerVisible());
    EXPECT_EQ(setup.view->offUiThreadCalls, 0);
}
