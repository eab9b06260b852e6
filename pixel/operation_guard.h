#pragma once

#include "pixel/pixel_edition.h"

#include <functional>
#include <utility>

namespace pixel {

// Entered at the top of every operation: the operation runs now, or it was queued because
// another operation is waiting, and then it returns at once.
class PixelEdition::Operation {
  public:
    Operation(PixelEdition& edition, std::function<void()> deferredCall, bool isTimerTick = false)
        : m_edition(edition), m_entered(edition.enter(std::move(deferredCall), isTimerTick)) {}
    ~Operation() {
        if (m_entered)
            m_edition.leave();
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    bool deferred() const { return !m_entered; }

  private:
    PixelEdition& m_edition;
    bool m_entered;
};

template <typename Call> auto PixelEdition::waitingFor(Call call) {
    const bool outerWaiting = m_waiting;
    m_waiting = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{m_waiting, outerWaiting};
    return call();
}

} // namespace pixel
