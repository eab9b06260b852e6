#include "menu_bar.h"

#include "xdotool.h"

#include <QDeadlineTimer>
#include <QThread>

namespace e2e {
namespace {

constexpr int menuOpenTimeoutMs = 5000;

bool waitForNewWindowOf(const Xdotool& hands, qint64 pid, const QList<WindowId>& known) {
    const QDeadlineTimer deadline(menuOpenTimeoutMs);
    do {
        for (const WindowId window : hands.shownWindowsOf(pid))
            if (!known.contains(window))
                return true;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

} // namespace

bool chooseMenuItem(const Xdotool& hands, qint64 pid, WindowId window, QPoint firstMenu, int menu, int item) {
    const QList<WindowId> before = hands.shownWindowsOf(pid);
    // With the keyboard on the window, the keys reach the open menu even before the menu grabs them.
    if (!hands.focus(window) || !hands.click(firstMenu) || !waitForNewWindowOf(hands, pid, before))
        return false;
    QStringList keys;
    for (int i = 0; i < menu; ++i)
        keys << QStringLiteral("Right");
    // A menu opened by a click has no item chosen yet; one reached with the arrow keys has its first.
    const int downs = menu == 0 ? item + 1 : item;
    for (int i = 0; i < downs; ++i)
        keys << QStringLiteral("Down");
    keys << QStringLiteral("Return");
    return hands.keys(keys);
}

} // namespace e2e
