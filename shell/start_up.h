#pragma once

#include "shell/carried_libraries.h"

namespace shell {

class MainWindow;

// The client area of the main window, below its menu bar.
inline constexpr int clientWidth = 524;
inline constexpr int clientHeight = 342;

// The main window's created event: the client area, the data directories, the carried libraries
// where missing, the decoder package, the version list, the drop target, and the automatic
// update check, in this order. Nothing here is checked or reported.
void OnMainWindowCreated(MainWindow& window, const CarriedLibraries& carried);

} // namespace shell
