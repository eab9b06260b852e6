#include "shell/process_exit.h"

#include <cstdio>
#include <unistd.h>

namespace shell {

namespace {

std::function<void()>& exitRoutine() {
    static std::function<void()> routine;
    return routine;
}

} // namespace

void registerExitRoutine(std::function<void()> routine) { exitRoutine() = std::move(routine); }

void endProcess(int exitCode) {
    if (exitRoutine())
        exitRoutine()();
    std::fflush(nullptr);
    ::_exit(exitCode);
}

} // namespace shell
