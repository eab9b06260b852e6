#pragma once

#include <string>

namespace online {

// The buttons of a message box: flags 0 one OK button without icon, flags 4 Yes and No.
enum class MessageBoxFlags : int { Ok = 0, YesNo = 4 };

// The button that closed a message box.
enum class MessageBoxButton { Ok, Yes, No };

// A window that can show a modal message box over itself (UI thread only). Texts are UTF-8.
class MessageBoxView {
public:
    virtual ~MessageBoxView() = default;
    virtual MessageBoxButton showMessageBox(const std::string& text, const std::string& title,
                                            MessageBoxFlags flags) = 0;
};

} // namespace online
