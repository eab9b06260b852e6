#pragma once

#include <functional>

namespace shell {

// Registers a routine that runs when the process ends through endProcess; the routines run in
// the reverse order of their registration, as exit routines do. UI thread only.
void registerExitRoutine(std::function<void()> routine);

// Runs the exit routines, then ends the process with exitCode at once: no static destructor runs
// and no thread is waited for, so a worker still inside a download cannot hold the exit up.
[[noreturn]] void endProcess(int exitCode);

} // namespace shell
