#pragma once

#include <functional>

namespace shell {

// The program: settles the process, opens the main window, prepares it and runs the message
// loop. startPixelEdition runs the pixel edition's window with its own loop (empty: the program
// carries none). Returns 1 when there is no display; otherwise the process ends through
// "退出" or the close box with code 0.
int ProgramEntry(int argc, char** argv, std::function<void()> startPixelEdition);

} // namespace shell
