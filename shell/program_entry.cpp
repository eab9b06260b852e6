/*
 * Starts the program and ends it. ProgramEntry checks for a display, creates the application
 * object and passes the settings to RunProgram, which holds the shared update state and the main
 * window and runs the message loop. RunProgram leaves through endProcess, so the exit routine
 * works on locals that still exist.
 */
#include "shell/program_entry.h"

#include "shell/display_check.h"
#include "shell/main_window.h"
#include "shell/process_exit.h"
#include "shell/process_setup.h"
#include "shell/start_up.h"

#include <QApplication>
#include <cstdio>

namespace shell {

namespace {

// What the update checks share with the UI thread, and the main window, whose main road holds
// the picture object and the current picture path.
struct ProgramGlobals {
    std::shared_ptr<online::UpdateState> updateState;
    MainWindow* mainWindow = nullptr;
};

ProgramGlobals InitGlobals() { return {std::make_shared<online::UpdateState>(), nullptr}; }

void ReleaseGlobals(ProgramGlobals& globals) {
    // The pointer is null until the window's constructor has finished.
    if (globals.mainWindow != nullptr)
        globals.mainWindow->releaseMainRoad();
    globals.updateState->bannerLink.clear();
}

} // namespace

int ProgramEntry(int argc, char** argv, std::function<void()> startPixelEdition) {
    prepareProcessForWindows();
    DisplayCheck display;
    // Tested before QApplication is constructed, because that would abort the process without a
    // display instead of returning 1.
    if (!display.displayAvailable()) {
        std::fprintf(stderr, "%s\n", noDisplayMessage);
        return 1;
    }
    QApplication application(argc, argv);
    display.close();
    QCoreApplication::setApplicationName(QStringLiteral("bellornQuillmere"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BQ_PROGRAM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("bellornQuillmere"));
    loadChineseTranslations(application);
    // Does not come back, so no return value follows.
    RunProgram(installedProgramSettings(), std::move(startPixelEdition));
}

void RunProgram(const ProgramSettings& settings, std::function<void()> startPixelEdition) {
    ProgramGlobals globals = InitGlobals();
    // Capturing the local by reference relies on RunProgram never returning normally.
    registerExitRoutine([&globals] { ReleaseGlobals(globals); });

    MainWindow window(settings, globals.updateState,
                      {[](int exitCode) { endProcess(exitCode); }, std::move(startPixelEdition)});
    globals.mainWindow = &window;
    OnMainWindowCreated(window, carriedLibraries());
    window.show();
    QApplication::exec();
    endProcess(0);
}

} // namespace shell
