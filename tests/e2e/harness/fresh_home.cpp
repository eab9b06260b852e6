/*
 * Makes a throwaway home, points a process environment into it, and later finds the processes
 * started with that environment by their HOME entry in /proc.
 */
#include "fresh_home.h"

#include <QDir>
#include <QFile>

namespace e2e {

FreshHome::FreshHome() {
    QDir(m_dir.path()).mkdir(QStringLiteral("runtime"));
    // The runtime folder has to be the owner's alone (mode 0700), which mkdir by itself does not
    // ensure.
    QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QProcessEnvironment FreshHome::environment(QProcessEnvironment base) const {
    base.insert(QStringLiteral("HOME"), home());
    base.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    // Without these variables programs fall back to folders under HOME, so the test runner's own
    // settings cannot lead them elsewhere.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        base.remove(QString::fromLatin1(name));
    // File names are the system's UTF-8 bytes, whatever locale the test runner has.
    if (!base.contains(QStringLiteral("LANG")) && !base.contains(QStringLiteral("LC_ALL")))
        base.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return base;
}

QList<qint64> FreshHome::processesLivingHere() const {
    const QByteArray entry = "HOME=" + QFile::encodeName(home());
    QList<qint64> processes;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        const qint64 pid = name.toLongLong(&isProcess);
        QFile environ(QStringLiteral("/proc/%1/environ").arg(name));
        // The entries are separated by NUL bytes. Comparing whole entries keeps out a HOME that
        // merely begins with this path.
        if (isProcess && environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(entry))
            processes.append(pid);
    }
    return processes;
}

} // namespace e2e
