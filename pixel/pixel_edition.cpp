/*
 * Holds back window events that arrive while an operation waits, and runs them in order of arrival
 * once the outermost operation has ended. enter either raises the depth or queues the call. leave
 * lowers the depth and empties the queue at zero, so each true result of enter needs one leave.
 */
#include "pixel/pixel_edition.h"

#include "pixel/operation_guard.h"
#include "platform/text_to_number.h"

#include <unistd.h>

namespace pixel {

PixelEdition::PixelEdition(PixelWindowView& view, PixelGlobals& globals, PixelSettings settings, Pause pause,
                           ScreenCapture captureScreen)
    : m_view(view), m_globals(globals), m_settings(std::move(settings)), m_pause(std::move(pause)),
      m_captureScreen(std::move(captureScreen)) {}

bool PixelEdition::enter(std::function<void()> deferredCall, bool isTimerTick) {
    if (m_waiting) {
        if (isTimerTick) {
            // The timer keeps ticking until a tick runs and stops it: one queued tick serves.
            if (m_tickDeferred)
                return false;
            m_tickDeferred = true;
            m_deferred.push_back([this, call = std::move(deferredCall)] {
                // Cleared before the call, so that a tick arriving while this one waits can be
                // queued again.
                m_tickDeferred = false;
                call();
            });
        } else {
            m_deferred.push_back(std::move(deferredCall));
        }
        return false;
    }
    ++m_depth;
    return true;
}

void PixelEdition::leave() {
    // A queued call can bring the depth back to zero itself; m_draining keeps it from starting a
    // second loop inside the first.
    if (--m_depth > 0 || m_draining)
        return;
    m_draining = true;
    while (!m_deferred.empty()) {
        // Taken off the queue before it runs, because the call may wait and append events, which
        // this loop then reaches.
        const std::function<void()> call = std::move(m_deferred.front());
        m_deferred.pop_front();
        call();
    }
    m_draining = false;
}

void PixelEdition::wait(int milliseconds) {
    waitingFor([&] { m_pause(milliseconds); });
}

void PixelEdition::showMessage(const std::string& text, int flags, const std::string& title) {
    waitingFor([&] { m_view.showMessage(text, flags, title); });
}

double PixelEdition::moduleCount() const {
    return platform::textToNumber(m_view.moduleCountText());
}

std::string PixelEdition::workingDirectory() const {
    if (::access(m_settings.executableDirectory.c_str(), W_OK | X_OK) == 0)
        return m_settings.executableDirectory;
    std::string data = m_settings.dataDirectory;
    // "/data/" becomes "/data", the form without a slash that executableDirectory has too.
    if (!data.empty() && data.back() == '/')
        data.pop_back();
    return data;
}

} // namespace pixel
