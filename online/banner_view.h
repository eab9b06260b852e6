#pragma once

#include "online/message_box.h"
#include "platform/picture.h"

#include <functional>

namespace online {

// The main window as the update check sees it: the banner picture box 图片框1 along its bottom,
// its outer height and its message boxes. Every method but runOnUiThread is called on the UI
// thread only.
class BannerView : public MessageBoxView {
public:
    // Runs step on the UI thread and returns once it has run; called from worker threads. When
    // the window is gone the step is dropped and the call returns.
    virtual void runOnUiThread(const std::function<void()>& step) = 0;

    // An empty picture clears the box.
    virtual void setBannerPicture(const platform::Picture& picture) = 0;
    virtual bool isBannerVisible() const = 0;
    virtual void setBannerVisible(bool visible) = 0;
    // Outer height in pixels.
    virtual int windowHeight() const = 0;
    virtual void setWindowHeight(int height) = 0;
};

} // namespace online
