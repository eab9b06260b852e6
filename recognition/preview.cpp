#include "platform/file_io.h"
#include "recognition/main_road.h"
#include "recognition/message_texts.h"
#include "recognition/symbol_crop.h"
#include "recognition/working_file_name.h"

#include <algorithm>

namespace recognition {

namespace {

constexpr int previewDpi = 72;
constexpr int lastMaskIndex = 8;

} // namespace

void MainRoad::RegeneratePreview() {
    const SymbolParameters symbol = currentSymbol();
    if (symbol.dataText.empty()) {
        m_view.setPreviewPicture({});
        m_view.showMessage(emptyDataText, plainMessage, messageTitle);
        return;
    }
    const std::string path = workingFileName(m_dataDirectory, symbol.dataText, tickStamp(), ".jpg");
    m_renderer.RenderSymbolToPicture(symbol, PictureKind::Jpeg, path, previewDpi);
    m_view.setPreviewPicture(DecodeAndCropSymbol(path, m_pictureImage));
    platform::deleteFile(path);
}

void MainRoad::RegenerateIfDataPresent() {
    if (!m_view.dataText().empty())
        RegeneratePreview();
}

bool MainRoad::OnDataKeyDown(int keyCode, int modifiers) {
    if (keyCode != enterKeyCode || modifiers != ctrlModifier)
        return false;
    RegeneratePreview();
    return true;
}

void MainRoad::OnDataFocusLost() { RegenerateIfDataPresent(); }
void MainRoad::OnMaskChanged() { RegenerateIfDataPresent(); }
void MainRoad::OnVersionChanged() { RegenerateIfDataPresent(); }
void MainRoad::OnLevelChanged() { RegenerateIfDataPresent(); }

void MainRoad::OnMaskStep(int direction) {
    // The list reports -1 while nothing is selected; a step from there selects mask 0, so only
    // the indexes 0..8 are ever written.
    const int mask = m_view.maskIndex();
    const int stepped = std::clamp(direction == 1 ? mask + 1 : mask - 1, 0, lastMaskIndex);
    if (stepped != mask)
        m_view.setMaskIndex(stepped);
    RegenerateIfDataPresent();
}

} // namespace recognition
