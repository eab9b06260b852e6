#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace e2e {

// A new user's home in a temporary folder, removed with everything in it at the end:
// HOME, XDG_DATA_HOME (HOME/.local/share, not made yet, as for a user who never ran the program)
// and a private XDG_RUNTIME_DIR.
class FreshHome {
public:
    FreshHome();

    QString home() const { return m_dir.path(); }
    QString dataHome() const { return m_dir.filePath(QStringLiteral(".local/share")); }
    // A path under the home, for files the test hands to the program or expects from it.
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // base with this home's variables.
    QProcessEnvironment environment(QProcessEnvironment base) const;

    // Processes that still run with this home (helpers that a program started and left behind,
    // as far as this user may look into them).
    QList<qint64> processesLivingHere() const;

private:
    QTemporaryDir m_dir;
};

} // namespace e2e
