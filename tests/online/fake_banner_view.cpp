/*
 * Lets worker threads hand steps to the thread that owns the fake window and blocks them until
 * their step has run there. One mutex guards the queue, the done flags and m_closed, and one
 * condition variable announces both new steps and finished ones. The view calls take no lock; they
 * count calls from a wrong thread instead.
 */
#include "fake_banner_view.h"

#include "online/update_check.h"

#include <chrono>

namespace onlinetest {

void FakeBannerView::runOnUiThread(const std::function<void()>& step) {
    // Lives on the worker's stack while the queue holds its address; that works because this
    // function does not return before done is set.
    Step handed{&step};
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return;
    m_pending.push_back(&handed);
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return handed.done; });
}

bool FakeBannerView::serve(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::unique_lock lock(m_mutex);
    // done() is called with m_mutex held, so it must not call runOnUiThread().
    while (!done()) {
        if (m_pending.empty()) {
            if (std::chrono::steady_clock::now() > deadline) {
                m_closed = true;
                return false;
            }
            // Wakes up now and then to see whether done() holds.
            m_changed.wait_for(lock, std::chrono::milliseconds(5), [&] { return !m_pending.empty(); });
            continue;
        }
        Step* step = m_pending.front();
        m_pending.pop_front();
        // Unlocked while the step runs, so that other workers can queue theirs meanwhile.
        lock.unlock();
        (*step->run)();
        // Checked after the whole step, so a step may change visibility and height one after the
        // other.
        if (m_height != m_startHeight + (m_visible ? online::bannerStep : 0))
            ++heightRuleBreaches;
        lock.lock();
        step->done = true;
        m_changed.notify_all();
    }
    return true;
}

void FakeBannerView::startWithBannerVisible() {
    m_visible = true;
    m_height = m_startHeight + online::bannerStep;
}

void FakeBannerView::checkUiThread() const {
    if (std::this_thread::get_id() != m_uiThread)
        ++offUiThreadCalls;
}

void FakeBannerView::setBannerPicture(const platform::Picture& picture) {
    checkUiThread();
    m_pictureWidth = picture.isEmpty() ? 0 : picture.width();
}

bool FakeBannerView::isBannerVisible() const {
    checkUiThread();
    return m_visible;
}

void FakeBannerView::setBannerVisible(bool visible) {
    checkUiThread();
    m_visible = visible;
}

int FakeBannerView::windowHeight() const {
    checkUiThread();
    return m_height;
}

void FakeBannerView::setWindowHeight(int height) {
    checkUiThread();
    m_height = height;
}

online::MessageBoxButton FakeBannerView::showMessageBox(const std::string& text, const std::string& title,
                                                        online::MessageBoxFlags flags) {
    checkUiThread();
    boxes.push_back({text, title, flags});
    return flags == online::MessageBoxFlags::Ok ? online::MessageBoxButton::Ok : answer;
}

} // namespace onlinetest
