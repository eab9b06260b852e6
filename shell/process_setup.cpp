#include "shell/process_setup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <unistd.h>

namespace shell {

void prepareProcessForWindows() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The menu bar stays in the window, where the client area is measured below it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The web view describes its graphics set-up at length when it starts; QT_LOGGING_RULES
    // still brings that back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

void loadChineseTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace shell
