#pragma once

#include <QList>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace e2e {

class XServer;

using WindowId = quint32;

// The user's hands on one X server, through xdotool: the pointer and the keyboard go through the
// server's test extension, as real input does. Every call is bounded in time.
class Xdotool {
public:
    explicit Xdotool(const XServer& server);

    // The first shown window whose whole name is name, as soon as it is shown, within timeoutMs.
    std::optional<WindowId> waitForWindow(const QString& name, int timeoutMs) const;
    // Shown windows of a process (by the process id it puts on its windows); popups included.
    QList<WindowId> shownWindowsOf(qint64 pid) const;
    // Place and size of a window on the screen.
    std::optional<QRect> geometry(WindowId window) const;
    // Gives the window the keyboard focus, as a window manager does when a window is chosen.
    bool focus(WindowId window) const;
    // Moves the pointer to a point of the screen and clicks the left button there.
    bool click(QPoint screenPoint) const;
    // Presses keys one after the other, by xdotool's names: "Down", "Return", "ctrl+a", "Escape".
    bool keys(const QStringList& names) const;
    // Types a text as key strokes.
    bool type(const QString& text) const;

private:
    std::optional<QString> run(const QStringList& arguments, int timeoutMs = 10000) const;

    QProcessEnvironment m_environment;
};

} // namespace e2e
