/*
 * Builds the main window that the window tests work on, with short time-outs and unreachable sites
 * so that no test depends on a network. The fixture's constructor derives the settings from the
 * temporary home, and SetUp then creates, prepares and shows the window. Exit requests are
 * recorded as codes and message boxes are closed by a timer, so neither stops the test run.
 */
#include "shell_fixture.h"

#include "build_paths.h"
#include "http_test_server.h"
#include "shell/carried_libraries.h"
#include "shell/picture_box.h"
#include "shell/start_up.h"

#include <QMessageBox>

namespace shelltest {

shell::ProgramSettings testSettings(const std::string& dataHome) {
    shell::ProgramSettings settings;
    settings.dataHome = dataHome;
    settings.executableDirectory = testsupport::binaryDirectory;
    settings.makerSite = onlinetest::unreachableHost();
    settings.secondSite = settings.makerSite;
    settings.homepageHost = "127.0.0.1";
    settings.aboutMarker = "[bellorn-about]";
    settings.timeouts = {std::chrono::milliseconds(500), std::chrono::milliseconds(1000)};
    return settings;
}

MessageBoxCatcher::MessageBoxCatcher() {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // A modal box runs its own event loop, in which this timer still fires; that is how a
        // blocked call gets released.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            m_texts.push_back(box->text().toStdString());
            box->done(QMessageBox::Ok);
        }
    });
    m_timer.start();
}

MainWindowTest::MainWindowTest() : m_settings(testSettings(m_home.path() + "share")) {}

void MainWindowTest::SetUp() {
    // Called here and not in the constructor, where a virtual call would not reach a derived
    // fixture's override.
    adjustSettings(m_settings);
    m_window = std::make_unique<shell::MainWindow>(
        m_settings, std::make_shared<online::UpdateState>(),
        shell::MainWindow::Hooks{[this](int code) { m_exitCodes.push_back(code); }, {}});
    shell::OnMainWindowCreated(*m_window, shell::carriedLibraries());
    m_window->show();
}

MainWindowTest::~MainWindowTest() {
    // The window goes first, so events left by its destruction run while the home directory and
    // message catcher still exist.
    m_window.reset();
    QApplication::processEvents();
}

// The name must belong to an existing PictureBox, as the lookup result is dereferenced unchecked.
bool MainWindowTest::showsPicture(const char* name) const {
    return control<shell::PictureBox>(name)->hasPicture();
}

} // namespace shelltest
