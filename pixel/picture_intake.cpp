// The three roads that bring a picture into 图片框1, and the trim to the decoded symbol.
#include "pixel/first_symbol.h"
#include "pixel/operation_guard.h"
#include "pixel/pixel_texts.h"
#include "platform/file_io.h"
#include "platform/picture.h"
#include "platform/picture_format.h"
#include "platform/tick_count.h"

#include <array>

namespace pixel {

namespace {

constexpr int locateDelayMilliseconds = 200;

const FileDialogSettings openDialog{"选择要打开的 JPG 文件", "*.jpg *.bmp|*.jpg;*.bmp", ""};

bool isAcceptedDrop(const std::string& path) {
    constexpr std::array accepted{".bmp", ".jpg", ".png"};
    for (const char* ending : accepted)
        if (platform::endsWithIgnoringCase(path, ending))
            return true;
    return false;
}

} // namespace

// Empty bytes mean that no symbol was decoded or the picture did not load. The data text is set
// before loading, so it changes even when the load then fails.
platform::ByteBuffer PixelEdition::DecodeAndTrim(const std::string& path) {
    const FirstSymbol symbol = decodeFirstSymbol(path);
    if (symbol.status != 0)
        return {};
    m_view.setDataText(symbol.dataText);
    // The JPEG code is asked for whatever the file is; the picture object reads the real format.
    platform::Picture picture;
    if (!picture.loadFile(path, platform::PictureFormat::Jpeg))
        return {};
    picture.crop(symbol.left, symbol.top, symbol.right, symbol.bottom);
    return picture.saveBytes(platform::PictureFormat::Jpeg);
}

// Shared end of the three intakes. It hides the canvas, which would otherwise cover the new
// picture with an old capture; starting the location is left to the caller.
void PixelEdition::completeIntake(const platform::ByteBuffer& bytes, const std::string& path) {
    m_view.setPicture(bytes);
    m_globals.picturePath = path;
    m_view.captureCanvas().setVisible(false);
    m_view.focusModuleCount();
}

void PixelEdition::PixelImportPicture() {
    const Operation operation(*this, [this] { PixelImportPicture(); });
    if (operation.deferred())
        return;
    // While the dialog is open the edition counts as waiting, so operations that arrive meanwhile
    // are queued instead of running in the middle of this one.
    const std::optional<std::string> chosen = waitingFor([&] { return m_view.askOpenPath(openDialog); });
    if (!chosen)
        return;
    platform::ByteBuffer bytes;
    if (m_view.isTrimChecked()) {
        bytes = DecodeAndTrim(*chosen);
        if (bytes.empty()) {
            showMessage(pictureErrorMessage, plainMessage, "");
            return;
        }
    } else {
        bytes = platform::readFile(*chosen);
    }
    completeIntake(bytes, *chosen);
    AutoLocateModuleCount();
}

// Takes the first of the paths separated by line breaks; a single path has no break, find returns
// npos and substr keeps it whole. Drops are ignored while the export panel is open.
void PixelEdition::PixelOnFilesDropped(const std::string& paths) {
    const Operation operation(*this, [this, paths] { PixelOnFilesDropped(paths); });
    if (operation.deferred())
        return;
    if (m_view.isExportPanelVisible())
        return;
    const std::string first = paths.substr(0, paths.find("\r\n"));
    if (!isAcceptedDrop(first))
        return;
    const platform::ByteBuffer bytes =
        m_view.isTrimChecked() ? DecodeAndTrim(first) : platform::readFile(first);
    if (bytes.empty()) {
        showMessage(pictureErrorMessage, plainMessage, "");
        return;
    }
    completeIntake(bytes, first);
    m_view.setLocateTimerInterval(locateDelayMilliseconds);
}

// Always trims, whatever the trim box says, because the capture holds the whole screen and only
// the symbol is wanted.
void PixelEdition::PixelImportFromScreen() {
    const Operation operation(*this, [this] { PixelImportFromScreen(); });
    if (operation.deferred())
        return;
    wait(100);
    // The window has to be off the screen before the capture, or it could hide the symbol; the
    // wait gives the screen time to redraw.
    m_view.hideWindow();
    wait(200);
    const std::string path =
        workingDirectory() + "/" + std::to_string(platform::millisecondsSinceStart()) + ".jpg";
    m_captureScreen(path); // a failed capture leaves no file, and the trim below then fails
    wait(50);
    // Shown again before decoding, so the window is back even when the capture holds no symbol.
    m_view.showWindow();
    wait(100);
    const platform::ByteBuffer bytes = DecodeAndTrim(path);
    // Deleted before the check, so that neither outcome leaves the temporary file behind; bytes
    // already holds the trimmed picture.
    platform::deleteFile(path);
    if (bytes.empty()) {
        showMessage(pictureErrorMessage, plainMessage, "");
        return;
    }
    completeIntake(bytes, path);
    m_view.setLocateTimerInterval(locateDelayMilliseconds);
}

} // namespace pixel
