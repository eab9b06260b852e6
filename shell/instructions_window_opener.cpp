#include "shell/instructions_window_opener.h"

#include "shell/instructions/instructions_module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace shell {

namespace {

// The module lies beside the executable, so the start never waits for the web engine.
OpenInstructionsWindowFn loadOpener() {
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                    QString::fromLatin1(instructionsModuleFile));
    return reinterpret_cast<OpenInstructionsWindowFn>(module.resolve(openInstructionsWindowSymbol));
}

} // namespace

void openInstructionsWindow(QWidget* owner, const std::string& address, std::optional<QPoint> position) {
    static const OpenInstructionsWindowFn open = loadOpener();
    if (open != nullptr)
        open(owner, address.c_str(), position ? &*position : nullptr);
}

} // namespace shell
