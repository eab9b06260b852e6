#pragma once

#include <functional>

namespace platform {

// Runs entry on a new thread that nobody joins; false when no thread could be started.
// Whatever entry uses must stay alive until it returns, however long the process runs.
bool startWorkerThread(std::function<void()> entry);

} // namespace platform
