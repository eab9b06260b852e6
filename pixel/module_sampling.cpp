// Sampling of the displayed symbol into the module bitmap, its check, and the export panel.
#include "pixel/box_capture.h"
#include "pixel/box_picture.h"
#include "pixel/check_bitmap.h"
#include "pixel/first_symbol.h"
#include "pixel/module_pitch.h"
#include "pixel/number_text.h"
#include "pixel/operation_guard.h"
#include "pixel/pixel_keys.h"
#include "pixel/pixel_texts.h"
#include "platform/cp936_text.h"
#include "platform/file_io.h"
#include "platform/md5.h"

#include <algorithm>

namespace pixel {

namespace {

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
    bitmap.setSize(count + 2, count + 2);
    const platform::ByteBuffer capture = capturePictureBox(m_view);
    wait(100);
    showCaptureOnCanvas(m_view, canvas, capture);
    // Module centres beyond the capture read as light, so the rows and columns past it are
    // left white without reading them.
    const BoxSize box = m_view.pictureBoxSize();
    const int sampled = std::min(count, (std::max(box.width, box.height) + modulePitch) / modulePitch);
    for (int r = 1; r <= sampled; ++r)
        for (int c = 1; c <= sampled; ++c)
            if (isDark(canvas.pixel(modulePitch * c - 5, modulePitch * r - 5), m_globals.darkThreshold))
                bitmap.setPixel(c, r, black);
}

bool PixelEdition::VerifyModuleBitmap(const std::string& checkFilePath) {
    const FirstSymbol symbol = decodeFirstSymbol(checkFilePath);
    return symbol.status == 0 && symbol.dataText == m_view.dataText();
}

void PixelEdition::ExportVectorFile() {
    const Operation operation(*this, [this] { ExportVectorFile(); });
    if (operation.deferred())
        return;
    SampleModuleBitmap();
    wait(100);
    const platform::ByteBuffer checkBytes =
        checkBitmapBmp(decodePicture(m_view.moduleBitmapCanvas().content()));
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
