#pragma once

#include "online/banner_view.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace onlinetest {

// The main window as a test sees it. The test's own thread plays the UI thread: steps handed
// over by worker threads wait until serve() runs them there. Records what the user would see
// and any breach of the banner's height rule or of the UI-thread-only rule.
class FakeBannerView : public online::BannerView {
public:
    struct Box {
        std::string text;
        std::string title;
        online::MessageBoxFlags flags;
        bool operator==(const Box&) const = default;
    };

    explicit FakeBannerView(int startHeight = 420) : m_startHeight(startHeight), m_height(startHeight) {}

    void runOnUiThread(const std::function<void()>& step) override;

    void setBannerPicture(const platform::Picture& picture) override;
    bool isBannerVisible() const override;
    void setBannerVisible(bool visible) override;
    int windowHeight() const override;
    void setWindowHeight(int height) override;
    online::MessageBoxButton showMessageBox(const std::string& text, const std::string& title,
                                            online::MessageBoxFlags flags) override;

    // Runs handed-over steps on this thread until done() holds; false when that takes longer than
    // a few seconds, after which waiting workers are released without their steps running.
    bool serve(const std::function<bool()>& done);
    // Shows the banner as a check would have left it.
    void startWithBannerVisible();

    online::MessageBoxButton answer = online::MessageBoxButton::No;
    std::vector<Box> boxes;
    int startHeight() const { return m_startHeight; }
    bool hasPicture() const { return m_pictureWidth > 0; }
    int pictureWidth() const { return m_pictureWidth; }
    // Steps after which the window was not bannerStep taller exactly while the banner was visible.
    int heightRuleBreaches = 0;
    // View calls made on another thread than the UI thread.
    mutable std::atomic<int> offUiThreadCalls = 0;

private:
    struct Step {
        const std::function<void()>* run;
        bool done = false;
    };
    void checkUiThread() const;

    const std::thread::id m_uiThread = std::this_thread::get_id();
    const int m_startHeight;
    int m_height;
    bool m_visible = false;
    int m_pictureWidth = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Step*> m_pending;
    bool m_closed = false;
};

} // namespace onlinetest
