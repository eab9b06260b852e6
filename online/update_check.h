#pragma once

#include "online/banner_view.h"
#include "online/update_state.h"
#include "online/web_address.h"
#include "platform/http_get.h"

#include <memory>
#include <string>

namespace online {

// The version this program is.
inline constexpr double ownVersion = 3.2;
// A reply version v is newer exactly when v - ownVersion exceeds this.
inline constexpr double newerVersionTolerance = 0.0000001;
// The main window is this much taller exactly while the banner is visible.
inline constexpr int bannerStep = 48;

// The update check against the maker's site and the banner it leaves in the main window.
// A copy shares the view and the state; each check's thread holds a copy, so both stay alive as
// long as any check runs.
class UpdateCheck {
public:
    // makerSite is a host with an optional ":port", asked over plain HTTP.
    UpdateCheck(std::shared_ptr<BannerView> view, std::shared_ptr<UpdateState> state, std::string makerSite,
                UrlOpener openUrl, platform::HttpTimeouts timeouts = {});

    // Menu item "检测更新" (UI thread): marks the check as started from the menu and starts it.
    void CheckForUpdatesManually() const;
    // Starts one check on a worker thread that nobody joins (UI thread); the caller has set
    // manualUpdateCheck first.
    void startUpdateThread() const;
    // The worker thread's entry: one check, then the thread ends.
    void UpdateThreadMain() const;
    // One check, on a worker thread: asks the site, updates banner, link and window height in
    // one step on the UI thread, then tells the user what the reply and the mode call for.
    void CheckForUpdates() const;
    // Left button released on the banner (UI thread): opens its link.
    void OnBannerClicked() const;

private:
    void showBanner(const std::string& link, const platform::Picture& picture) const;
    void offerDownload(const std::string& message, const std::string& downloadLink) const;
    void reportUpToDate() const;

    std::shared_ptr<BannerView> m_view;
    std::shared_ptr<UpdateState> m_state;
    std::string m_updateUrl;
    UrlOpener m_openUrl;
    platform::HttpTimeouts m_timeouts;
};

} // namespace online
