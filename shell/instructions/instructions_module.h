#pragma once

class QPoint;
class QWidget;

namespace shell {

// The instructions window's module, loaded at its first use: its file beside the executable and
// the one function it exports.
inline constexpr const char* instructionsModuleFile = "instructions_window.so";
inline constexpr const char* openInstructionsWindowSymbol = "bqOpenInstructionsWindow";
// position: the window's top left on the screen, or null to let the system place it.
using OpenInstructionsWindowFn = void (*)(QWidget* owner, const char* address, const QPoint* position);

} // namespace shell
