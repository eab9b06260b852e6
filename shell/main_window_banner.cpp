/*
 * Hands the update check's requests on to the main window and its banner box. Worker threads get
 * to the UI thread through runOnUiThread; the other calls use the window pointer directly, so they
 * belong inside such a step, before detach.
 */
#include "shell/main_window_banner.h"

#include "shell/banner_box.h"
#include "shell/main_window.h"
#include "shell/message_boxes.h"

namespace shell {

void MainWindowBanner::detach() {
    // Dropping the steps first means that none can run once the pointer is null.
    m_steps.detach();
    m_window = nullptr;
}

void MainWindowBanner::runOnUiThread(const std::function<void()>& step) { m_steps.run(step); }

void MainWindowBanner::setBannerPicture(const platform::Picture& picture) {
    m_window->bannerBox()->setEncodedPicture(picture.saveBytes(platform::PictureFormat::Bmp));
}

bool MainWindowBanner::isBannerVisible() const { return !m_window->bannerBox()->isHidden(); }

void MainWindowBanner::setBannerVisible(bool visible) { m_window->bannerBox()->setVisible(visible); }

int MainWindowBanner::windowHeight() const { return m_window->outerHeight(); }

void MainWindowBanner::setWindowHeight(int height) { m_window->setOuterHeight(height); }

online::MessageBoxButton MainWindowBanner::showMessageBox(const std::string& text, const std::string& title,
                                                          online::MessageBoxFlags flags) {
    return shell::showMessageBox(m_window, text, title, static_cast<int>(flags));
}

} // namespace shell
