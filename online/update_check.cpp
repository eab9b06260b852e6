#include "online/update_check.h"

#include "platform/text_to_number.h"
#include "platform/worker_thread.h"
#include "platform/xml_by_position.h"

#include <charconv>

namespace online {

namespace {

// Positions of the reply's items, counted from 0.
enum ReplyItem {
    newestVersion,
    downloadLink,
    message,
    bannerPictureUrl,
    bannerLinkItem,
    forceNotify,
    itemCount
};

const std::string noticeTitle = "提示";

// The shortest text that reads back as the number: 3.2 is written "3.2".
std::string numberText(double number) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return std::string(text, end);
}

} // namespace

UpdateCheck::UpdateCheck(std::shared_ptr<BannerView> view, std::shared_ptr<UpdateState> state,
                         std::string makerSite, UrlOpener openUrl, platform::HttpTimeouts timeouts)
    : m_view(std::move(view)), m_state(std::move(state)),
      m_updateUrl("http://" + makerSite + "/qt/yz/tav/3.php"), m_openUrl(std::move(openUrl)),
      m_timeouts(timeouts) {}

void UpdateCheck::CheckForUpdatesManually() const {
    m_state->manualUpdateCheck = 1;
    startUpdateThread();
}

void UpdateCheck::startUpdateThread() const {
    platform::startWorkerThread([check = *this] { check.UpdateThreadMain(); });
}

void UpdateCheck::UpdateThreadMain() const {
    CheckForUpdates();
}

void UpdateCheck::CheckForUpdates() const {
    const std::vector<std::string> items =
        platform::xmlItemsByPosition(platform::httpGet(m_updateUrl, m_timeouts), itemCount);

    // The banner bytes are taken only as a picture: anything that does not decode within the
    // picture object's limits leaves the banner empty.
    platform::Picture picture;
    if (!items[bannerPictureUrl].empty())
        picture.loadBytes(platform::httpGet(items[bannerPictureUrl], m_timeouts),
                          platform::PictureFormat::Unknown);
    showBanner(items[bannerLinkItem], picture);

    const double version = platform::textToNumber(items[newestVersion]);
    const bool manual = m_state->manualUpdateCheck != 0;
    if (version - ownVersion > newerVersionTolerance) {
        if (manual || platform::textToNumber(items[forceNotify]) > newerVersionTolerance)
            offerDownload(items[message], items[downloadLink]);
    } else if (manual) {
        reportUpToDate();
    }
}

void UpdateCheck::OnBannerClicked() const {
    openWebAddress(m_openUrl, m_state->bannerLink);
}

// Link, picture, visibility and height change in one step on the UI thread, so that checks
// running at the same time cannot interleave them: the window is bannerStep taller exactly
// while the banner is visible.
void UpdateCheck::showBanner(const std::string& link, const platform::Picture& picture) const {
    m_view->runOnUiThread([&] {
        m_state->bannerLink = link;
        m_view->setBannerPicture(picture);
        const bool visible = m_view->isBannerVisible();
        if (!link.empty() && !visible) {
            m_view->setWindowHeight(m_view->windowHeight() + bannerStep);
            m_view->setBannerVisible(true);
        } else if (link.empty() && visible) {
            m_view->setBannerVisible(false);
            m_view->setWindowHeight(m_view->windowHeight() - bannerStep);
        }
    });
}

// The Yes/No box is modal on the UI thread; this thread waits for the answer.
void UpdateCheck::offerDownload(const std::string& text, const std::string& downloadLinkText) const {
    MessageBoxButton answer = MessageBoxButton::No;
    m_view->runOnUiThread(
        [&] { answer = m_view->showMessageBox(text, noticeTitle, MessageBoxFlags::YesNo); });
    if (answer == MessageBoxButton::Yes)
        openWebAddress(m_openUrl, downloadLinkText);
}

void UpdateCheck::reportUpToDate() const {
    const std::string text = "当前已是最新版本 " + numberText(ownVersion);
    m_view->runOnUiThread([&] { m_view->showMessageBox(text, noticeTitle, MessageBoxFlags::Ok); });
}

} // namespace online
