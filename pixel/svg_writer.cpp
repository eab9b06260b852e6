// Writes the module bitmap of 画板2 as an SVG drawing of squares or circles.
#include "pixel/operation_guard.h"
#include "pixel/pixel_texts.h"
#include "pixel/svg_drawing.h"
#include "platform/file_replace.h"
#include "platform/picture.h"

namespace pixel {

namespace {

const FileDialogSettings saveDialog{"保存文件", "*.svg|*.svg", "*.svg"};

// The last item of the path, less its last four bytes (a dot and a three-letter extension).
std::string proposedName(const std::string& path) {
    const std::string last = path.substr(path.rfind('/') + 1);
    return last.size() > 4 ? last.substr(0, last.size() - 4) : std::string();
}

} // namespace

void PixelEdition::WriteSvgFile() {
    const Operation operation(*this, [this] { WriteSvgFile(); });
    if (operation.deferred())
        return;
    const std::string name = proposedName(m_globals.picturePath);
    const std::optional<std::string> target =
        waitingFor([&] { return m_view.askSavePath(saveDialog, name); });
    if (!target)
        return;
    wait(100);
    PixelCanvas& bitmapCanvas = m_view.moduleBitmapCanvas();
    platform::Picture moduleBitmap;
    moduleBitmap.loadBytes(bitmapCanvas.content(), platform::PictureFormat::Bmp);
    const ModuleShape shape = m_view.isSquareChecked() ? ModuleShape::Square : ModuleShape::Circle;
    const std::string drawing = svgDrawing(moduleBitmap, bitmapCanvas.width(), shape);
    // Replaced whole, so that a failed write leaves an earlier drawing as it was.
    if (!platform::replaceFile(*target, platform::toByteBuffer(drawing))) {
        showMessage(exportFailedMessage, plainMessage, noticeTitle);
        return;
    }
    wait(200);
    m_view.setExportPanelVisible(false);
}

} // namespace pixel
