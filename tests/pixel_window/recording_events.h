/*
 * Turns each call through the window's event interface into one string at the end of a list, so
 * that a test can compare what was entered, in which order and with which arguments. Nothing here
 * empties the list: a test clears it just before the step it wants to measure.
 */
#pragma once

#include "pixel/window/pixel_window_events.h"

#include <string>
#include <vector>

// Writes down every event the pixel window enters, as "Name" or "Name(arguments)".
class RecordingEvents : public pixelwindow::PixelWindowEvents {
  public:
    std::vector<std::string> calls;

    void OnPixelWindowCreated() override { calls.push_back("OnPixelWindowCreated"); }
    void MinimizePixelWindow() override { calls.push_back("MinimizePixelWindow"); }
    void ClosePixelWindow() override { calls.push_back("ClosePixelWindow"); }
    void PixelImportPicture() override { calls.push_back("PixelImportPicture"); }
    void PixelImportFromScreen() override { calls.push_back("PixelImportFromScreen"); }
    void OnModuleCountFocusLost() override { calls.push_back("OnModuleCountFocusLost"); }
    // Both numbers are written in decimal with no blank after the comma, so key 107 with modifiers
    // 1 gives "OnModuleCountKey(107,1)". Tests compare whole strings, so a change of this form
    // breaks their tables.
    void OnModuleCountKey(int keyCode, int modifiers) override {
        calls.push_back("OnModuleCountKey(" + std::to_string(keyCode) + "," + std::to_string(modifiers) +
                        ")");
    }
    void OnModuleCountSpin(int step) override {
        calls.push_back("OnModuleCountSpin(" + std::to_string(step) + ")");
    }
    void AutoLocateModuleCount() override { calls.push_back("AutoLocateModuleCount"); }
    void ExportVectorFile() override { calls.push_back("ExportVectorFile"); }
    void ToggleLargeWindow() override { calls.push_back("ToggleLargeWindow"); }
    void ShowPixelInstructions() override { calls.push_back("ShowPixelInstructions"); }
    void OnLocateTimer() override { calls.push_back("OnLocateTimer"); }
    // The text goes in unchanged, with its line breaks, so a test sees how several paths were
    // joined.
    void PixelOnFilesDropped(const std::string& paths) override {
        calls.push_back("PixelOnFilesDropped(" + paths + ")");
    }
    void OnDataTextKey(int keyCode, int modifiers) override {
        calls.push_back("OnDataTextKey(" + std::to_string(keyCode) + "," + std::to_string(modifiers) + ")");
    }
    void CancelExportPanel() override { calls.push_back("CancelExportPanel"); }
    void WriteSvgFile() override { calls.push_back("WriteSvgFile"); }
};
