/*
 * Keeps a list of exit routines and runs it backwards before ending the process.
 */
#include "shell/process_exit.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace shell {

namespace {

std::vector<std::function<void()>>& exitRoutines() {
    static std::vector<std::function<void()>> routines;
    return routines;
}

} // namespace

void registerExitRoutine(std::function<void()> routine) { exitRoutines().push_back(std::move(routine)); }

void endProcess(int exitCode) {
    std::vector<std::function<void()>>& routines = exitRoutines();
    while (!routines.empty()) {
        // Taken off the list before it runs, so a routine that registers another one does not
        // disturb the loop.
        const std::function<void()> routine = std::move(routines.back());
        routines.pop_back();
        routine();
    }
    // _exit does not flush stdio buffers.
    std::fflush(nullptr);
    ::_exit(exitCode);
}

} // namespace shell
