/*
 * Gives each test its own window, wired to a recording event sink and to a host that counts and
 * stores instead of acting.
 */
#pragma once

#include "pixel/window/pixel_window.h"
#include "recording_events.h"

#include <QWidget>
#include <gtest/gtest.h>

// A pixel window as the program builds it, its events written down, its host's calls counted.
class WindowFixture : public ::testing::Test {
  protected:
    WindowFixture() : window(host()) { window.connectEvents(events); }

    template <typename Control = QWidget> Control* control(const char* name) {
        auto* found = window.findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    int endProcessCalls = 0;
    std::vector<QString> instructionsShown;
    // Declared before the window, so it is built first and outlives it; the window's events still
    // have a target while it is destroyed.
    RecordingEvents events;
    pixelwindow::PixelWindow window;

  private:
    pixelwindow::PixelWindowHost host() {
        return {QStringLiteral("http://www.bellorn.example"), [this] { ++endProcessCalls; },
                [this](QWidget*, const QString& address) { instructionsShown.push_back(address); }};
    }
};
