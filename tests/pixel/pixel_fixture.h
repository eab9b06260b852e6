#pragma once

#include "fake_pixel_window_view.h"
#include "pixel/pixel_edition.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The pixel edition over a fake window, with the real decoder package and decode library, a
// fresh data directory and a fresh executable's directory; pauses are recorded, not waited.
// After every test both directories hold what they held before it.
class PixelEditionTest : public ::testing::Test {
  protected:
    PixelEditionTest();
    void TearDown() override;

    // The window opened: its creation step, as the window runs it.
    void openWindow();
    // Opens the window and switches to the large size, as the user does with 选择框2.
    void openLargeWindow();

    // A file in the user's folder: a symbol of text (version 0 the smallest), rendered with
    // pixelsPerModule and a quiet zone of four modules, saved by the name's ending.
    std::string writeSymbolFile(const std::string& name, const std::string& text, int version = 0,
                                int pixelsPerModule = 4);
    std::string writePicture(const std::string& name, const QImage& picture);
    std::string writeBytes(const std::string& name, const std::string& bytes);

    // Takes a file in through the open dialog, as 超级按钮1 does.
    void importThroughDialog(const std::string& path);

    int pausedMilliseconds() const;

    testsupport::DataDir m_data;
    testsupport::TempDir m_executable; // the executable's directory, for the working files
    testsupport::TempDir m_files;      // the user's own folder
    FakePixelWindowView m_view;
    pixel::PixelGlobals m_globals;
    std::vector<int> m_pauses;
    // Runs inside every pause, as events that arrive meanwhile would.
    std::function<void()> m_duringPause;
    // The whole-screen capture of the screen road; writes m_screen as a JPEG, fails when null.
    QImage m_screen;
    std::vector<std::string> m_capturePaths;
    pixel::PixelEdition m_edition;
};

// The directory of a TempDir without its trailing "/", as the executable's directory is passed.
std::string withoutTrailingSlash(const std::string& directory);
