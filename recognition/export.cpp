/*
 * Carries an export from the click to the target file. The click handler turns away an empty data
 * text, asks for a path and completes its extension; ExportSymbol then sends the current symbol
 * down the PDF or the picture branch. Both branches let the renderer write a working file, take
 * its content into memory, delete it and replace the target only when there are bytes to write.
 */
#include "platform/file_io.h"
#include "platform/file_replace.h"
#include "platform/local_time_text.h"
#include "recognition/export_kind.h"
#include "recognition/main_road.h"
#include "recognition/message_texts.h"
#include "recognition/symbol_crop.h"
#include "recognition/working_file_name.h"

#include <optional>

namespace recognition {

namespace {

constexpr int exportDpi = 350;
constexpr const char* exportFailedText = "导出失败！";

} // namespace

void MainRoad::OnExportClicked() {
    if (m_view.dataText().empty()) {
        m_view.setPreviewPicture({});
        m_view.showMessage(emptyDataText, plainMessage, messageTitle);
        return;
    }
    const ExportKind kind = checkedExportKind(m_view);
    const std::optional<std::string> chosen =
        m_view.askSavePath(kind.saveFilter, proposedExportName(m_currentPicturePath, kind.extension));
    if (!chosen)
        return;
    // The chosen name may lack the extension, so it is completed here; ExportSymbol uses its path
    // unchanged.
    ExportSymbol(exportTargetPath(*chosen, kind.extension));
}

// Reads the radio buttons itself, so targetPath has to carry the extension of the button that is
// checked now.
void MainRoad::ExportSymbol(const std::string& targetPath) {
    const ExportKind kind = checkedExportKind(m_view);
    const SymbolParameters symbol = currentSymbol();
    const bool exported = kind.format == ExportFormat::Pdf
                              ? exportPdf(symbol, targetPath)
                              : exportPicture(symbol, kind.pictureKind, kind.extension, targetPath);
    if (!exported)
        m_view.showMessage(exportFailedText, plainMessage, messageTitle);
}

// The engine writes the PDF as a working file in the data directory; only a whole PDF replaces
// the target.
bool MainRoad::exportPdf(const SymbolParameters& symbol, const std::string& targetPath) {
    const std::string workingPdf =
        workingFileName(m_dataDirectory, symbol.dataText, platform::localDateTimeDigits(), ".PDF");
    m_renderer.RenderSymbolToPdf(symbol, workingPdf);
    // Success is judged by the bytes read back. The working file is deleted before that test, so a
    // failed export does not leave it behind either.
    const platform::ByteBuffer pdfBytes = platform::readFile(workingPdf);
    platform::deleteFile(workingPdf);
    return !pdfBytes.empty() && platform::replaceFile(targetPath, pdfBytes);
}

// The 350 dpi page is cut down to the symbol; an empty crop or a failed write leaves the
// target as it was.
bool MainRoad::exportPicture(const SymbolParameters& symbol, PictureKind kind, const std::string& extension,
                             const std::string& targetPath) {
    const std::string workingPicture =
        workingFileName(m_dataDirectory, symbol.dataText, platform::localDateTimeDigits(), extension);
    m_renderer.RenderSymbolToPicture(symbol, kind, workingPicture, exportDpi);
    // m_pictureImage is the same object that imports load into, so export and import share it. The
    // crop has to finish before the working picture is deleted, since it takes that file by path.
    const platform::ByteBuffer symbolBytes = DecodeAndCropSymbol(workingPicture, m_pictureImage);
    platform::deleteFile(workingPicture);
    return !symbolBytes.empty() && platform::replaceFile(targetPath, symbolBytes);
}

} // namespace recognition
