// Sampling of the displayed symbol into the module bitmap, its check, and the export panel.
#include "pixel/box_picture.h"
#include "pixel/check_bitmap.h"
#include "pixel/module_pitch.h"
#include "pixel/number_text.h"
#include "pixel/operation_guard.h"
#include "pixel/pixel_keys.h"
#include "pixel/pixel_texts.h"
#include "platform/cp936_text.h"
#include "platform/file_io.h"
#include "platform/md5.h"
#include "recognition/decoder_package.h"

#include <algorithm>

namespace pixel {

namespace {

constexpr int pictureBoxLeft = 20;
constexpr int pictureBoxTop = 65;
constexpr std::uint32_t black = 0x000000;

} // namespace

void PixelEdition::SampleModuleBitmap() {
    const Operation operation(*this, [this] { SampleModuleBitmap(); });
    if (operation.deferred())
        return;
    const int count = truncatedToInt(moduleCount());
    PixelCanvas& bitmap = m_view.moduleBitmapCanvas();
    PixelCanvas& canvas = m_view.captureCanvas();
    bitmap.clear();
    canvas.clear();
    // The capture is to show the picture, never the canvas left over it by an earlier export.
    canvas.setVisible(false);
    const BoxSize box = m_view.pictureBoxSize();
    const ScreenPoint window = m_view.windowPosition();
    const int left = window.x + pictureBoxLeft;
    const int top = window.y + pictureBoxTop;
    bitmap.setSize(count + 2, count + 2);
    const platform::ByteBuffer capture = m_view.captureRectangle(left, top, left + box.width, top + box.height);
    wait(100);
    canvas.setSize(box.width, box.height);
    canvas.setVisible(true);
    canvas.setBackgroundPicture(capture);
    // Module centres beyond the capture read as light, so the rows and columns past it are
    // left white without reading them.
    const int sampled = std::min(count, (std::max(box.width, box.height) + modulePitch) / modulePitch);
    for (int r = 1; r <= sampled; ++r)
        for (int c = 1; c <= sampled; ++c)
            if (isDark(canvas.pixel(modulePitch * c - 5, modulePitch * r - 5), m_globals.darkThreshold))
                bitmap.setPixel(c, r, black);
}

bool PixelEdition::VerifyModuleBitmap(const std::string& checkFilePath) {
    std::vector<std::string> dataTexts;
    std::vector<std::int32_t> levels, versions;
    std::int32_t symbolCount = 0;
    std::vector<std::int32_t> p0x, p0y, p1x, p1y, p3x, p3y, p2x, p2y;
    const std::int32_t status = tavok::开始解码二维码(checkFilePath, dataTexts, levels, versions, symbolCount, p0x,
                                                     p0y, p1x, p1y, p3x, p3y, p2x, p2y);
    if (status != 0)
        return false;
    const std::string decoded = dataTexts.empty() ? std::string() : dataTexts.front();
    return decoded == m_view.dataText();
}

void PixelEdition::ExportVectorFile() {
    const Operation operation(*this, [this] { ExportVectorFile(); });
    if (operation.deferred())
        return;
    SampleModuleBitmap();
    wait(100);
    const platform::ByteBuffer checkBytes = checkBitmapBmp(decodePicture(m_view.moduleBitmapCanvas().content()));
    const std::string checkFile = workingDirectory() + "/" + platform::md5Hex(checkBytes) + ".bmp";
    platform::writeFile(checkFile, checkBytes);
    wait(50);
    const bool trim = m_view.isTrimChecked();
    if (!trim)
        m_view.setDataText(platform::utf8ToCp936UntilUnmappable(noTrimNotice));
    m_view.setExportPanelVisible(true);
    wait(50);
    if (trim) {
        const bool ok = VerifyModuleBitmap(checkFile);
        platform::deleteFile(checkFile);
        m_view.setConfirmExportEnabled(ok);
        if (!ok)
            showMessage(checkFailedMessage, plainMessage, noticeTitle);
    } else {
        // Nothing reads the check file of an export without trimming: it is not left behind.
        platform::deleteFile(checkFile);
        m_view.setConfirmExportEnabled(true);
    }
}

void PixelEdition::CancelExportPanel() {
    const Operation operation(*this, [this] { CancelExportPanel(); });
    if (operation.deferred())
        return;
    m_view.setExportPanelVisible(false);
}

void PixelEdition::OnDataTextKey(int keyCode, int modifiers) {
    const Operation operation(*this, [this, keyCode, modifiers] { OnDataTextKey(keyCode, modifiers); });
    if (operation.deferred())
        return;
    if (modifiers == ctrlAlone && keyCode == letterAKey)
        m_view.selectDataText(0, static_cast<int>(m_view.dataText().size()));
}

} // namespace pixel
