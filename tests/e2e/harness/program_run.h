#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <optional>

namespace e2e {

// The program this build made, as the end-to-end tests start it.
QString builtProgramPath();

// One run of a program started by the test: its output goes to a file, so the program never waits
// on a full pipe, and is kept for the failure message; the program is killed when the object ends,
// or with the test process.
class ProgramRun {
public:
    ProgramRun(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               const QString& workingDirectory = {});
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }

    // The exit code once the program has ended by itself within timeoutMs; nothing when it still
    // runs then, or when it ended by a signal (a crash).
    std::optional<int> waitForExit(int timeoutMs);
    // Standard output and error so far.
    QString output() const;

private:
    QTemporaryFile m_log;
    QProcess m_process;
};

} // namespace e2e
