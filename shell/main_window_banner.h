#pragma once

#include "online/banner_view.h"
#include "shell/ui_thread_steps.h"

namespace shell {

class MainWindow;

// The main window as the update check sees it. The checks' threads may hold it longer than the
// window lives: once detached, steps are dropped and nothing reaches the window.
class MainWindowBanner : public online::BannerView {
public:
    explicit MainWindowBanner(MainWindow& window) : m_window(&window) {}

    // UI thread, while the window goes away.
    void detach();

    void runOnUiThread(const std::function<void()>& step) override;
    void setBannerPicture(const platform::Picture& picture) override;
    bool isBannerVisible() const override;
    void setBannerVisible(bool visible) override;
    int windowHeight() const override;
    void setWindowHeight(int height) override;
    online::MessageBoxButton showMessageBox(const std::string& text, const std::string& title,
                                            online::MessageBoxFlags flags) override;

private:
    MainWindow* m_window;
    UiThreadSteps m_steps;
};

} // namespace shell
