#pragma once

#include "shell/program_settings.h"

#include <functional>

namespace shell {

// The program: settles the process, creates the application object and runs the program.
// startPixelEdition runs the pixel edition's window with its own loop (empty: the program
// carries none). Returns 1 when there is no display; otherwise the process ends through
// "退出" or the close box with code 0.
int ProgramEntry(int argc, char** argv, std::function<void()> startPixelEdition);

// Within an application object: the globals and their release at the end, the main window and
// its preparation, the message loop; the process ends with code 0.
[[noreturn]] void RunProgram(const ProgramSettings& settings, std::function<void()> startPixelEdition);

} // namespace shell
