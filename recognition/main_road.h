#pragma once

#include "platform/picture.h"
#include "recognition/main_window_view.h"
#include "recognition/symbol_parameters.h"
#include "recognition/symbol_renderer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace recognition {

// Key code of Enter and the modifier flags that OnDataKeyDown receives.
inline constexpr int enterKeyCode = 13;
enum KeyModifier : int { shiftModifier = 1, ctrlModifier = 2, altModifier = 4 };

// The main road: intake, recognition, preview and export over the main window's view. It holds
// the picture object and the state the operations share; the shell owns it. The decoder
// package must already look for its library in the data directory.
class MainRoad {
public:
    // Captures the whole screen into a JPEG file at a path; true on success.
    using ScreenCapture = std::function<bool(const std::string& path)>;

    // dataDirectory ends in "/"; engineDirectory is the directory of "gregn6.dll".
    MainRoad(MainWindowView& view, std::string dataDirectory, std::string engineDirectory,
             ScreenCapture captureScreen);

    // Preview and parameter editing.
    void RegeneratePreview();
    void RegenerateIfDataPresent();
    // True when the key is consumed (Ctrl+Enter): the data box must not receive it.
    bool OnDataKeyDown(int keyCode, int modifiers);
    void OnDataFocusLost();
    void OnMaskChanged();
    void OnVersionChanged();
    void OnLevelChanged();
    // direction 1 is the upper arrow of 调节器1, any other value the lower one.
    void OnMaskStep(int direction);

    // Recognition and presentation.
    void RecognizePicture(const std::string& workingJpegPath);
    void UpdateBalloonAnchor();

    // Picture intake.
    void ImportPicture(const std::string& path);
    void OpenPictureFile();
    void OnFilesDropped(const std::string& paths);
    void ImportFromScreen();

    // Export.
    void OnExportClicked();
    void ExportSymbol(const std::string& targetPath);

    const std::string& currentPicturePath() const { return m_currentPicturePath; }
    std::int32_t balloonAnchorX() const { return m_balloonAnchorX; }
    std::int32_t balloonAnchorY() const { return m_balloonAnchorY; }

private:
    SymbolParameters currentSymbol() const;
    bool exportPicture(const SymbolParameters& symbol, PictureKind kind, const std::string& extension,
                       const std::string& targetPath);
    bool exportPdf(const SymbolParameters& symbol, const std::string& targetPath);

    MainWindowView& m_view;
    std::string m_dataDirectory;
    SymbolRenderer m_renderer;
    ScreenCapture m_captureScreen;
    platform::Picture m_pictureImage;
    std::string m_currentPicturePath;
    std::int32_t m_balloonAnchorX = 0;
    std::int32_t m_balloonAnchorY = 0;
};

} // namespace recognition
