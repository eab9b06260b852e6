/*
 * Blocks the caller for a given time, by a plain sleep or, once a Qt application object exists, by
 * a nested event loop.
 */
#include "platform/pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

namespace platform {

void pause(int milliseconds) {
    if (milliseconds <= 0)
        return;
    if (QCoreApplication::instance() == nullptr) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // Timers and slots can run inside this loop, so a caller's state may have changed when it
    // returns.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform
