#pragma once

#include "pixel/pixel_window_view.h"

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace pixelwindow {

// Modal open and save dialogs over owner with their stored title and filter, named by their
// form names; the chosen path in the
// system's bytes, nothing when cancelled. The save dialog starts with fileName (system bytes)
// and adds the default extension to a name typed without one.
std::optional<std::string> askOpenPath(QWidget* owner, const QString& name,
                                       const pixel::FileDialogSettings& dialog);
std::optional<std::string> askSavePath(QWidget* owner, const QString& name,
                                       const pixel::FileDialogSettings& dialog, const std::string& fileName);

} // namespace pixelwindow
