#pragma once

#include "pixel/pixel_globals.h"
#include "pixel/pixel_window_view.h"
#include "platform/byte_buffer.h"

#include <deque>
#include <functional>
#include <string>

namespace pixel {

// What the shell hands the pixel edition.
struct PixelSettings {
    std::string executableDirectory; // no trailing "/"; the working files lie here when it can be written
    std::string dataDirectory;       // trailing "/"; holds "tavok.dll"; the working files' place otherwise
    std::string makerSite;           // host (optional ":port") of the instructions page
    std::string makerWebAddress;     // the form's first text of 编辑框2
};

// The pixel edition's operations over its window. Each public operation is one window event.
// An event that arrives while an operation waits (a pause, a dialog, a message box) does not
// run inside it: it runs when that operation has ended, a repeated timer tick only once. The
// window raises events from its event loop, never from inside a call of the view.
class PixelEdition {
  public:
    // Waits milliseconds on the window's thread (platform::pause in the program).
    using Pause = std::function<void(int milliseconds)>;
    // Captures the whole screen into a JPEG file at path; true on success.
    using ScreenCapture = std::function<bool(const std::string& path)>;

    PixelEdition(PixelWindowView& view, PixelGlobals& globals, PixelSettings settings, Pause pause,
                 ScreenCapture captureScreen);

    const PixelSettings& settings() const { return m_settings; }

    // Module grid and module count.
    void ApplyModuleCount();
    void ClearModuleGrid();
    void DrawModuleGrid();
    void OnModuleCountFocusLost();
    void OnModuleCountKey(int keyCode, int modifiers);
    // step +1 for the up arrow, -1 for the down arrow.
    void OnModuleCountSpin(int step);

    // Automatic module-count location (also 编辑框1 double-clicked).
    void AutoLocateModuleCount();
    void OnLocateTimer();

    // Picture intake and trimming. paths: the dropped paths separated by "\r\n".
    void PixelImportPicture();
    void PixelOnFilesDropped(const std::string& paths);
    void PixelImportFromScreen();
    // JPEG of the picture at path cut to its first symbol (编辑框2 gets its text); empty when
    // no symbol is found or the picture steps fail.
    platform::ByteBuffer DecodeAndTrim(const std::string& path);

    // Module sampling, conversion check and the export panel.
    void ExportVectorFile();
    void SampleModuleBitmap();
    // Whether the check file at path decodes to the text of 编辑框2.
    bool VerifyModuleBitmap(const std::string& checkFilePath);
    void CancelExportPanel();
    void OnDataTextKey(int keyCode, int modifiers);

    // SVG writer (超级按钮11).
    void WriteSvgFile();

    // Window shell.
    void OnPixelWindowCreated();
    void ToggleLargeWindow();
    void ClosePixelWindow();
    void MinimizePixelWindow();
    void ShowPixelInstructions();

  private:
    class Operation;

    // Whether an event may run now; otherwise it is queued to run after the operation that
    // waits (a tick only once).
    bool enter(std::function<void()> deferredCall, bool isTimerTick = false);
    void leave();
    // Runs a call that waits for the user or the clock; events arriving meanwhile are queued.
    template <typename Call> auto waitingFor(Call call);
    void wait(int milliseconds);
    void showMessage(const std::string& text, int flags, const std::string& title);
    // The module count box read as a number; 0 for a text that holds none.
    double moduleCount() const;
    // Where the capture file and the check file go, without a trailing "/".
    std::string workingDirectory() const;
    void completeIntake(const platform::ByteBuffer& bytes, const std::string& path);
    // stopCount: the candidate at which the search stopped, or maxModuleCount + 1 after the last.
    void finishLocation(int stopCount, int run);

    PixelWindowView& m_view;
    PixelGlobals& m_globals;
    PixelSettings m_settings;
    Pause m_pause;
    ScreenCapture m_captureScreen;
    int m_depth = 0;
    bool m_waiting = false;
    bool m_draining = false;
    bool m_tickDeferred = false;
    std::deque<std::function<void()>> m_deferred;
};

} // namespace pixel
