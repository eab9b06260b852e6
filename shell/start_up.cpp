/*
 * Brings the new main window to its start state, with the update thread started last, when the
 * rest is ready.
 */
#include "shell/start_up.h"

#include "recognition/decoder_package.h"
#include "shell/deployment.h"
#include "shell/main_window.h"

#include <QComboBox>

namespace shell {

namespace {

constexpr int highestVersion = 40;

} // namespace

void OnMainWindowCreated(MainWindow& window, const CarriedLibraries& carried) {
    // Keeps the frame and menu bar out of the sum: outer 400 with client 370 becomes 400 + 342 -
    // 370 = 372.
    window.setOuterHeight(window.outerHeight() + clientHeight - window.clientSize().height());
    window.setOuterWidth(window.width() + clientWidth - window.clientSize().width());

    const ProgramSettings& settings = window.settings();
    makeDataDirectories(settings);
    deployCarriedLibraries(settings, carried);
    tavok::setDecodeLibraryDirectory(settings.dataDirectory());

    QComboBox* versions = window.versionList();
    // Starting at 0 makes each entry's index equal its version number.
    for (int version = 0; version <= highestVersion; ++version)
        versions->addItem(QString::number(version));
    versions->setCurrentIndex(0);

    window.acceptFileDrops();
    window.updateState().manualUpdateCheck = 0;
    window.updateCheck().startUpdateThread();
}

} // namespace shell
