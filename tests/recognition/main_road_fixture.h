#pragma once

#include "fake_main_window_view.h"
#include "recognition/main_road.h"
#include "temp_dir.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// What the decoder package reads from an encoded picture.
struct DecodedPicture {
    std::string dataText; // code page 936
    int level = 0;
    int version = 0;
    int left = 0, top = 0, right = 0, bottom = 0; // corners P0 and P2 in pixels
};

// The main road over a fake view, with the real decode library and report engine and a fresh
// data directory; after every test the data directory holds the decode library alone.
class MainRoadTest : public ::testing::Test {
protected:
    MainRoadTest();
    void TearDown() override;

    // The first symbol in an encoded picture (JPEG, TIFF, ...), decoded outside the data directory.
    std::optional<DecodedPicture> decode(const platform::ByteBuffer& encoded);
    std::optional<DecodedPicture> decodeFile(const std::string& path);

    // A file in the user's folder holding a symbol of UTF-8 text, saved by the name's ending.
    std::string writeSymbolFile(const std::string& name, const std::string& utf8Text, int level = 1, int version = 0);
    std::string writePicture(const std::string& name, const QImage& picture);
    std::string writeBytes(const std::string& name, const std::string& bytes);

    // Imports a symbol so that the controls and both pictures show it.
    void importSymbol(const std::string& utf8Text, int level = 1, int version = 0);

    testsupport::DataDir m_data;
    testsupport::TempDir m_files; // the user's own folder: sources and export targets
    FakeMainWindowView m_view;
    // The screen capture that ImportFromScreen calls; fails unless a test sets it.
    std::function<bool(const std::string&)> m_capture = [](const std::string&) { return false; };
    recognition::MainRoad m_road;

private:
    testsupport::TempDir m_scratch;
};

// A path's bytes as a drop delivers them.
std::string dropText(const std::vector<std::string>& paths);
