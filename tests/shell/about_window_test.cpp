#include "http_test_server.h"
#include "platform/cp936_text.h"
#include "shell/about_window.h"
#include "shell_fixture.h"

#include <QMenuBar>
#include <QPlainTextEdit>

namespace shelltest {
namespace {

const std::string aboutPath = "/qt/yz/gy.php";

// The about window over a main window whose maker's site is a test server.
class AboutWindowTest : public MainWindowTest {
protected:
    explicit AboutWindowTest(std::vector<onlinetest::Reply> replies)
        : m_site({{aboutPath, std::move(replies)}}) {}
    void adjustSettings(shell::ProgramSettings& settings) override {
        settings.makerSite = m_site.host();
        settings.secondSite = m_site.host();
    }
    void chooseAbout() { window().menuBar()->actions().at(2)->menu()->actions().at(2)->trigger(); }
    shell::AboutWindow* aboutWindow() { return window().findChild<shell::AboutWindow*>(); }

    onlinetest::HttpTestServer m_site;
};

onlinetest::Reply page(const std::string& utf8Text) {
    onlinetest::Reply reply;
    reply.body = platform::utf8ToCp936UntilUnmappable(utf8Text);
    return reply;
}

class LoadedAboutWindowTest : public AboutWindowTest {
protected:
    LoadedAboutWindowTest() : AboutWindowTest({page("[bellorn-about]关于本软件\r\n第二行[bellorn-about]")}) {}
};

TEST_F(LoadedAboutWindowTest, OpensBesideTheMainWindowWithTheDownloadedText) {
    chooseAbout();
    shell::AboutWindow* about = aboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_TRUE(about->isWindow());
    EXPECT_EQ(about->windowTitle(), QString::fromUtf8("窗口关于"));
    EXPECT_EQ(about->size(), QSize(600, 360));
    EXPECT_EQ(about->palette().color(QPalette::Window), QColor(20, 110, 90));
    const auto* text = about->findChild<QPlainTextEdit*>(QString::fromUtf8("编辑框1"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->geometry(), QRect(15, 8, 572, 316));
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(Qt::yellow));
    EXPECT_EQ(about->text(), QString::fromUtf8("关于本软件\n第二行"));
    EXPECT_TRUE(m_messages.texts().empty());
}

TEST_F(LoadedAboutWindowTest, ChoosingAboutAgainBringsTheOpenWindowForward) {
    chooseAbout();
    shell::AboutWindow* first = aboutWindow();
    chooseAbout();
    EXPECT_EQ(window().findChildren<shell::AboutWindow*>().size(), 1);
    EXPECT_EQ(aboutWindow(), first);
    EXPECT_EQ(m_site.requestCount(aboutPath), 1);
}

TEST(AboutWindow, StartsWithADisclaimerAndTheMakersContact) {
    shell::AboutWindow about(nullptr);
    EXPECT_EQ(about.text(), shell::aboutStartText());
    EXPECT_TRUE(about.text().contains(QStringLiteral("http://")));
}

class FailingAboutWindowTest : public AboutWindowTest {
protected:
    FailingAboutWindowTest() : AboutWindowTest({page("a page without the marker")}) {}
};

TEST_F(FailingAboutWindowTest, SaysTheTextFailedToLoadAndCloses) {
    chooseAbout();
    EXPECT_EQ(m_messages.texts(), std::vector<std::string>{"加载失败！"});
    shell::AboutWindow* about = aboutWindow();
    EXPECT_TRUE(about == nullptr || !about->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(aboutWindow(), nullptr);
    EXPECT_EQ(m_site.requestCount(aboutPath), 2) << "the maker's site, then the second site";

    chooseAbout();
    EXPECT_EQ(m_messages.texts().size(), 2u) << "a later choice tries again";
}

} // namespace
} // namespace shelltest
