#pragma once

class QProcess;

namespace e2e {

// Makes a process started by the test end with the test: the system sends it SIGTERM when the
// test process dies, even by a crash or a kill, so no server or program outlives a run.
void endWithParent(QProcess& process);

} // namespace e2e
