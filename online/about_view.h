#pragma once

#include "online/message_box.h"

#include <string>

namespace online {

// The about window 窗口关于 as its text loading sees it; UI thread only.
class AboutView : public MessageBoxView {
public:
    // Lets the window events that are waiting run once, then returns.
    virtual void processPendingEvents() = 0;
    // Content of the edit box 编辑框1, as code page 936 bytes; the view converts it for display.
    virtual void setAboutText(const std::string& cp936Text) = 0;
    // Destroys the about window; nothing of it is shown afterwards.
    virtual void destroyWindow() = 0;
};

} // namespace online
