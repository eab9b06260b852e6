#include "shell/process_setup.h"

#include <QApplication>
#include <gtest/gtest.h>

// The window tests run with a widget application on the offscreen platform, settled as the
// program settles its process.
int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    shell::prepareProcessForWindows();
    QApplication application(argc, argv);
    shell::loadChineseTranslations(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
