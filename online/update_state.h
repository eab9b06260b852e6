#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace online {

// What the update checks share with the UI thread; the shell owns one for the whole program.
struct UpdateState {
    // 1 when the latest check was started from the menu, 0 for the start-up check. Set on the UI
    // thread just before a check starts, read by the check after its downloads.
    std::atomic<std::int32_t> manualUpdateCheck{0};
    // The banner's link, as the latest check to finish left it. Read and written on the UI
    // thread only, so a click never sees a link being replaced.
    std::string bannerLink;
};

} // namespace online
