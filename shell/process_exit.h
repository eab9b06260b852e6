#pragma once

#include <functional>

namespace shell {

// Registers the routine that runs when the process ends; a later call replaces it.
void registerExitRoutine(std::function<void()> routine);

// Runs the exit routine, then ends the process with exitCode at once: no static destructor runs
// and no thread is waited for, so a worker still inside a download cannot hold the exit up.
[[noreturn]] void endProcess(int exitCode);

} // namespace shell
