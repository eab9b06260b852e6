#pragma once

#include "xdotool.h"

#include <QPoint>

namespace e2e {

// Chooses an item of a Qt menu bar as a user does when the menus have no mnemonics: the window
// takes the keyboard (as a window manager gives it to a window clicked on), a click on the first
// menu at firstMenu (screen), Right to the menu'th menu (0 the first), Down to the item'th item
// (0 the first; separators are passed over), Return. pid is the program's, whose menu must open
// within a few seconds; false when it does not or a step fails.
bool chooseMenuItem(const Xdotool& hands, qint64 pid, WindowId window, QPoint firstMenu, int menu, int item);

} // namespace e2e
