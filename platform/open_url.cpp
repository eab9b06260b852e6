#include "platform/open_url.h"

#include "platform/worker_thread.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

bool openUrl(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    // xdg-open may live as long as the browser it starts: a thread of its own reaps it, so
    // that no zombie stays behind and the caller never waits.
    if (!startWorkerThread([pid] { ::waitpid(pid, nullptr, 0); }))
        ::waitpid(pid, nullptr, WNOHANG);
    return true;
}

} // namespace platform
