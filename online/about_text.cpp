#include "online/about_text.h"

namespace online {

namespace {

std::string aboutPage(const std::string& site, const platform::HttpTimeouts& timeouts) {
    const platform::ByteBuffer body = platform::httpGet("http://" + site + "/qt/yz/gy.php", timeouts);
    return std::string(body.begin(), body.end());
}

// The text with every occurrence of marker removed, in one pass from the start.
std::string removeEvery(std::string text, const std::string& marker) {
    if (marker.empty())
        return text;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.erase(at, marker.size());
    return text;
}

} // namespace

void LoadAboutText(AboutView& view, const AboutSites& sites) {
    view.processPendingEvents();
    std::string text = aboutPage(sites.makerSite, sites.timeouts);
    if (text.find(sites.marker) == std::string::npos) {
        view.processPendingEvents();
        text = aboutPage(sites.secondSite, sites.timeouts);
        if (text.find(sites.marker) == std::string::npos) {
            view.showMessageBox("加载失败！", "提示", MessageBoxFlags::Ok);
            view.destroyWindow();
            return;
        }
    }
    view.setAboutText(removeEvery(std::move(text), sites.marker));
}

void OpenHomepage(const std::string& homepageHost, const UrlOpener& openUrl) {
    openWebAddress(openUrl, "http://" + homepageHost);
}

} // namespace online
