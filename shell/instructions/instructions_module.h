#pragma once

class QWidget;

namespace shell {

// The instructions window's module, loaded at its first use: its file beside the executable and
// the one function it exports.
inline constexpr const char* instructionsModuleFile = "instructions_window.so";
inline constexpr const char* openInstructionsWindowSymbol = "bqOpenInstructionsWindow";
using OpenInstructionsWindowFn = void (*)(QWidget* owner, const char* address);

} // namespace shell
