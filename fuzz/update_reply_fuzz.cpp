#include "fuzz_application.h"
#include "fuzz_target.h"
#include "online/update_check.h"
#include "reply_proxy.h"

#include <chrono>
#include <cstdlib>

// The update check's reply and the banner picture it names: the input is the update reply, then
// a line "--banner--", then the bytes served at the banner address the seeds use. One check runs
// as if started from the menu, the user answers Yes, and the banner is clicked.
namespace {

using namespace std::chrono_literals;

constexpr const char* site = "www.bellorn.example";
constexpr const char* bannerAddress = "http://www.bellorn.example/banner.bmp";

// The main window with this thread as its UI thread; it records nothing but the height rule.
class SilentBannerView : public online::BannerView {
public:
    void runOnUiThread(const std::function<void()>& step) override { step(); }
    void setBannerPicture(const platform::Picture&) override {}
    bool isBannerVisible() const override { return m_visible; }
    void setBannerVisible(bool visible) override { m_visible = visible; }
    int windowHeight() const override { return m_height; }
    void setWindowHeight(int height) override { m_height = height; }
    online::MessageBoxButton showMessageBox(const std::string&, const std::string&,
                                            online::MessageBoxFlags) override {
        return online::MessageBoxButton::Yes;
    }

    bool keepsHeightRule() const { return m_height == startHeight + (m_visible ? online::bannerStep : 0); }

    static constexpr int startHeight = 420;

private:
    bool m_visible = false;
    int m_height = startHeight;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [reply, banner] = fuzzsupport::splitAt(fuzzsupport::asText(data, size), "\n--banner--\n");
    const fuzzsupport::ReplyProxy proxy({
        {std::string("http://") + site + "/qt/yz/tav/3.php", std::string(reply)},
        {bannerAddress, std::string(banner)},
    });
    const auto view = std::make_shared<SilentBannerView>();
    const auto state = std::make_shared<online::UpdateState>();
    state->manualUpdateCheck = 1;
    const online::UpdateCheck check(view, state, site, [](const std::string&) { return true; },
                                    {500ms, 2000ms});
    check.CheckForUpdates();
    check.OnBannerClicked();
    if (!view->keepsHeightRule())
        std::abort();
    return 0;
}
