#pragma once

#include <string>

namespace pixelwindow {

// What the pixel window's events enter, one call per event, under the operations' names.
// The program forwards them to the pixel edition; tests record them.
class PixelWindowEvents {
  public:
    virtual ~PixelWindowEvents() = default;

    virtual void OnPixelWindowCreated() = 0;
    virtual void MinimizePixelWindow() = 0;
    virtual void ClosePixelWindow() = 0;
    virtual void PixelImportPicture() = 0;
    virtual void PixelImportFromScreen() = 0;
    virtual void OnModuleCountFocusLost() = 0;
    virtual void OnModuleCountKey(int keyCode, int modifiers) = 0;
    virtual void OnModuleCountSpin(int step) = 0;
    virtual void AutoLocateModuleCount() = 0;
    virtual void ExportVectorFile() = 0;
    virtual void ToggleLargeWindow() = 0;
    virtual void ShowPixelInstructions() = 0;
    virtual void OnLocateTimer() = 0;
    // paths: the dropped files' paths (system bytes) separated by "\r\n".
    virtual void PixelOnFilesDropped(const std::string& paths) = 0;
    virtual void OnDataTextKey(int keyCode, int modifiers) = 0;
    virtual void CancelExportPanel() = 0;
    virtual void WriteSvgFile() = 0;
};

} // namespace pixelwindow
