/*
 * Arms the signal inside the child itself, between fork and exec.
 */
#include "child_process.h"

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

namespace e2e {

void endWithParent(QProcess& process) {
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace e2e
