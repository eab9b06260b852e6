#include "shell/main_window.h"
#include "shell/process_setup.h"
#include "shell/program_entry.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>

namespace {

// Chooses 文件 > 退出 of the main window, as the user would.
void chooseExit() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<shell::MainWindow*>(top);
        if (window == nullptr)
            continue;
        for (QAction* menu : window->menuBar()->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == QString::fromUtf8("退出")) {
                    std::printf("exit chosen\n");
                    std::fflush(stdout);
                    item->trigger();
                }
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: shell_exit_probe DATA_HOME SITE\n");
        return 2;
    }
    shell::prepareProcessForWindows();
    QApplication application(argc, argv);
    shell::ProgramSettings settings;
    settings.dataHome = argv[1];
    settings.executableDirectory = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    settings.makerSite = argv[2];
    settings.secondSite = argv[2];
    settings.homepageHost = "127.0.0.1";
    settings.aboutMarker = "[bellorn-about]";
    // The update check has started and waits on the site by now.
    QTimer::singleShot(300, chooseExit);
    shell::RunProgram(settings, {});
}
