#pragma once

#include "shell/main_window.h"
#include "temp_dir.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

// Settings for a program whose data home is dataHome, whose executable lies in the build's
// folder (beside the built report engine) and whose sites do not answer.
shell::ProgramSettings testSettings(const std::string& dataHome);

// Closes every modal message box as soon as it shows and keeps its text (UTF-8).
class MessageBoxCatcher {
public:
    MessageBoxCatcher();
    const std::vector<std::string>& texts() const { return m_texts; }

private:
    QTimer m_timer;
    std::vector<std::string> m_texts;
};

// A main window over a fresh data home, prepared as start-up prepares it.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;
    void SetUp() override;
    // A fixture's own changes to the settings, before the window is made.
    virtual void adjustSettings(shell::ProgramSettings&) {}

    shell::MainWindow& window() { return *m_window; }
    template <typename Control> Control* control(const char* name) const {
        return m_window->findChild<Control*>(QString::fromUtf8(name));
    }
    // Whether the picture box of that name shows a picture.
    bool showsPicture(const char* name) const;

    testsupport::TempDir m_home;
    shell::ProgramSettings m_settings;
    std::vector<int> m_exitCodes;
    MessageBoxCatcher m_messages;

private:
    std::unique_ptr<shell::MainWindow> m_window;
};

} // namespace shelltest
