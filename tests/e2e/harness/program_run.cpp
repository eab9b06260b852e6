/*
 * Starts a program on construction with its output and errors merged into a temporary file, and
 * kills it on destruction if it has not ended by then.
 */
#include "program_run.h"

#include "build_paths.h"
#include "child_process.h"

#include <QFile>

namespace e2e {

QString builtProgramPath() {
    return QString::fromUtf8(testsupport::binaryDirectory) + QStringLiteral("/bellornQuillmere");
}

ProgramRun::ProgramRun(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& environment, const QString& workingDirectory) {
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        m_process.setWorkingDirectory(workingDirectory);
    // Opening comes first because a QTemporaryFile has no name before it.
    m_log.open();
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_log.fileName());
    m_process.setStandardInputFile(QProcess::nullDevice());
    // This must precede start(), since the hook runs in the child that start() creates.
    endWithParent(m_process);
    m_process.start();
    m_process.waitForStarted(10000);
}

ProgramRun::~ProgramRun() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

std::optional<int> ProgramRun::waitForExit(int timeoutMs) {
    // waitForFinished() also returns false for a process that has already ended, hence the look at
    // the state first.
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
        return std::nullopt;
    if (m_process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return m_process.exitCode();
}

QString ProgramRun::output() const {
    // A fresh handle reads from the beginning on every call, even while the program still writes.
    QFile log(m_log.fileName());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace e2e
