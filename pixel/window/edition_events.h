/*
 * Adapts the PixelWindowEvents interface to a pixel::PixelEdition, so that the window's side can
 * raise events without depending on the edition's type. An event arrives through the interface,
 * and its override calls the edition held by reference.
 */
#pragma once

#include "pixel/pixel_edition.h"
#include "pixel/window/pixel_window_events.h"

namespace pixelwindow {

// The pixel window's events entering the pixel edition's operations.
class EditionEvents : public PixelWindowEvents {
  public:
    explicit EditionEvents(pixel::PixelEdition& edition) : m_edition(edition) {}

    void OnPixelWindowCreated() override;
    void MinimizePixelWindow() override;
    void ClosePixelWindow() override;
    void PixelImportPicture() override;
    void PixelImportFromScreen() override;
    void OnModuleCountFocusLost() override;
    void OnModuleCountKey(int keyCode, int modifiers) override;
    void OnModuleCountSpin(int step) override;
    void AutoLocateModuleCount() override;
    void ExportVectorFile() override;
    void ToggleLargeWindow() override;
    void ShowPixelInstructions() override;
    void OnLocateTimer() override;
    void PixelOnFilesDropped(const std::string& paths) override;
    void OnDataTextKey(int keyCode, int modifiers) override;
    void CancelExportPanel() override;
    void WriteSvgFile() override;

  private:
    // Not owned: the edition must outlive this object and whatever still sends it events.
    pixel::PixelEdition& m_edition;
};

} // namespace pixelwindow
