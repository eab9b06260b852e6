#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace shell {

// A filter of the form "shown name|pattern;pattern" as Qt's "shown name (pattern pattern)".
QString qtFileFilter(const std::string& filter);

// Qt's own open and save dialogs, modal over owner, without a title; the user may type a path.
// Paths are the system's bytes; nothing when the user cancels.
std::optional<std::string> askOpenPath(QWidget* owner, const std::string& filter);
std::optional<std::string> askSavePath(QWidget* owner, const std::string& filter,
                                       const std::string& startName);

} // namespace shell
