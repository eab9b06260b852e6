/*
 * Drives one server's windows, pointer and keyboard by starting an xdotool process for each
 * request. The public calls build an argument list and pass it to run(), which returns standard
 * output only after a normal exit with code 0; they then parse that text or merely test that there
 * is one. The environment is taken once, in the constructor, so the server must be up by then.
 */
#include "xdotool.h"

#include "child_process.h"
#include "x_server.h"

#include <QProcess>

namespace e2e {
namespace {

// xdotool matches names with POSIX extended regular expressions: every special character
// of the name stands for itself.
QString exactNamePattern(const QString& name) {
    // The anchors make the whole title count: "a.b (1)" becomes "^a\.b \(1\)$", which does not
    // match "a.b (1) copy".
    QString pattern = QStringLiteral("^");
    for (const QChar c : name) {
        if (QStringLiteral(".[]{}()\\*+?|^$").contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('$');
}

// Expects one decimal id on each line; a line that is no number would become window 0.
QList<WindowId> windowIds(const QString& listing) {
    QList<WindowId> windows;
    for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows.append(line.trimmed().toUInt());
    return windows;
}

} // namespace

Xdotool::Xdotool(const XServer& server) : m_environment(server.clientEnvironment()) {}

std::optional<QString> Xdotool::run(const QStringList& arguments, int timeoutMs) const {
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setStandardInputFile(QProcess::nullDevice());
    endWithParent(process);
    process.start(QStringLiteral("xdotool"), arguments);
    // Also false when xdotool could not be started. After a timeout the kill is followed by a
    // wait, so that the QProcess is not destroyed while its child still runs.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::optional<WindowId> Xdotool::waitForWindow(const QString& name, int timeoutMs) const {
    // With --sync xdotool itself waits for a match, so the time limit of run() is what ends a
    // search for a window that never appears.
    const auto listing = run({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--limit"), QStringLiteral("1"), QStringLiteral("--name"),
                              exactNamePattern(name)},
                             timeoutMs);
    if (!listing)
        return std::nullopt;
    const QList<WindowId> windows = windowIds(*listing);
    if (windows.isEmpty())
        return std::nullopt;
    return windows.first();
}

QList<WindowId> Xdotool::shownWindowsOf(qint64 pid) const {
    // xdotool ends with code 1 when nothing matches: that is an empty list.
    const auto listing = run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                              QString::number(pid)});
    return listing ? windowIds(*listing) : QList<WindowId>{};
}

std::optional<QRect> Xdotool::geometry(WindowId window) const {
    const auto shell = run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    if (!shell)
        return std::nullopt;
    // The order of the lines does not matter, as moving keeps the size and resizing keeps the top
    // left corner: X=100 and WIDTH=600 give left 100 and right 699 either way.
    QRect rect;
    int found = 0;
    for (const QString& line : shell->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString key = line.section(QLatin1Char('='), 0, 0);
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (key == QLatin1String("X"))
            rect.moveLeft(value);
        else if (key == QLatin1String("Y"))
            rect.moveTop(value);
        else if (key == QLatin1String("WIDTH"))
            rect.setWidth(value);
        else if (key == QLatin1String("HEIGHT"))
            rect.setHeight(value);
        else
            continue;
        ++found;
    }
    // Other keys are skipped without being counted, so a partial answer yields nothing and not a
    // rectangle with zeros in it.
    if (found != 4)
        return std::nullopt;
    return rect;
}

bool Xdotool::focus(WindowId window) const {
    return run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)}).has_value();
}

bool Xdotool::click(QPoint screenPoint) const {
    return run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screenPoint.x()),
                QString::number(screenPoint.y()), QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

bool Xdotool::keys(const QStringList& names) const {
    return run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + names)
        .has_value();
}

bool Xdotool::type(const QString& text) const {
    // At 15 ms a character, 200 characters need at least 3 s, hence a longer limit than the
    // default of 10 s.
    return run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text}, 60000).has_value();
}

} // namespace e2e
