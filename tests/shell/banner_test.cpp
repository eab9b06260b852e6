#include "http_test_server.h"
#include "shell/banner_box.h"
#include "shell_fixture.h"

#include <QTest>

namespace shelltest {
namespace {

// The start-up check against a site whose reply carries a banner link: the worker's one step on
// the UI thread shows the banner and makes the window 48 pixels taller.
class BannerTest : public MainWindowTest {
protected:
    BannerTest()
        : m_site({{"/qt/yz/tav/3.php",
                   {onlinetest::Reply{200,
                                      "<reply><version>3.2</version><download/><message/>"
                                      "<picture>http://" +
                                          onlinetest::unreachableHost() +
                                          "/banner.png</picture>"
                                          "<link>http://www.bellorn.example/offer</link><force>0</force></reply>",
                                      "", false}}}}) {}
    void adjustSettings(shell::ProgramSettings& settings) override { settings.makerSite = m_site.host(); }

    onlinetest::HttpTestServer m_site;
};

TEST_F(BannerTest, TheStartUpCheckShowsTheBannerBelowTheSymbols) {
    const int heightBefore = window().outerHeight();
    auto* banner = control<shell::BannerBox>("图片框1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !banner->isHidden(); }, 10'000));
    EXPECT_EQ(window().outerHeight(), heightBefore + 48);
    EXPECT_EQ(window().clientSize(), QSize(524, 390));
    EXPECT_TRUE(banner->isVisible()) << "inside the client area";
    EXPECT_EQ(window().updateState().bannerLink, "http://www.bellorn.example/offer");
    EXPECT_TRUE(m_messages.texts().empty()) << "an automatic check of an up-to-date program says nothing";
}

} // namespace
} // namespace shelltest
