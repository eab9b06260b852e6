// The pixel window's own operations: its defaults, the size switch, the title bar, instructions.
#include "pixel/operation_guard.h"
#include "pixel/pixel_texts.h"
#include "recognition/decoder_package.h"

namespace pixel {

namespace {

struct WindowSize {
    int width;
    int height;
    int maxModuleCount;
};

constexpr WindowSize normalWindow{730, 725, 65};
constexpr WindowSize largeWindow{950, 965, 89};
constexpr int darkThresholdValue = 50;

} // namespace

void PixelEdition::OnPixelWindowCreated() {
    const Operation operation(*this, [this] { OnPixelWindowCreated(); });
    if (operation.deferred())
        return;
    tavok::setDecodeLibraryDirectory(m_settings.dataDirectory);
    m_globals.maxModuleCount = normalWindow.maxModuleCount;
    m_globals.picturePath = startPicturePath;
    m_view.registerDropTarget();
    m_globals.darkThreshold = darkThresholdValue;
    ApplyModuleCount();
}

void PixelEdition::ToggleLargeWindow() {
    const Operation operation(*this, [this] { ToggleLargeWindow(); });
    if (operation.deferred())
        return;
    const bool large = m_view.isLargeWindowChecked();
    const WindowSize& size = large ? largeWindow : normalWindow;
    m_view.setWindowSize(size.width, size.height);
    m_globals.maxModuleCount = size.maxModuleCount;
    // Back in the normal size the box shows "25" again; nothing is applied until the next entry.
    if (!large)
        m_view.setModuleCountText("25");
    const int width = m_view.windowWidth();
    m_view.setTitleButtonLefts(width - 83, width - 55);
}

void PixelEdition::ClosePixelWindow() {
    const Operation operation(*this, [this] { ClosePixelWindow(); });
    if (operation.deferred())
        return;
    m_view.closeAndExit();
}

void PixelEdition::MinimizePixelWindow() {
    const Operation operation(*this, [this] { MinimizePixelWindow(); });
    if (operation.deferred())
        return;
    m_view.minimizeWindow();
}

void PixelEdition::ShowPixelInstructions() {
    const Operation operation(*this, [this] { ShowPixelInstructions(); });
    if (operation.deferred())
        return;
    const std::string page = "http://" + m_settings.makerSite + "/jca.php";
    waitingFor([&] { m_view.showInstructions(page); });
}

} // namespace pixel
