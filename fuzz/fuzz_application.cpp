#include "fuzz_application.h"

#include <QGuiApplication>

namespace fuzzsupport {

void startApplication() {
    if (QCoreApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the targets' statics may still use Qt while the process ends.
    static const QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

std::pair<std::string_view, std::string_view> splitAt(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

} // namespace fuzzsupport
