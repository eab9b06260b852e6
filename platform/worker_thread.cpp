/*
 * Starts a detached thread for a callable and turns a refusal by the system into false.
 */
#include "platform/worker_thread.h"

#include <system_error>
#include <thread>

namespace platform {

bool startWorkerThread(std::function<void()> entry) {
    try {
        // The catch covers only the start; an exception that escapes entry ends the process.
        std::thread(std::move(entry)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace platform
