/*
 * Turns the export radio buttons into one record of format, dialog filter and extension, and
 * builds file names with that extension.
 */
#include "recognition/export_kind.h"

#include "platform/picture_format.h"

namespace recognition {

ExportKind checkedExportKind(const MainWindowView& view) {
    if (!view.isPdfChecked() && view.isJpgChecked())
        return {ExportFormat::Jpg, "*.JPG|*.JPG", ".JPG", PictureKind::Jpeg};
    if (!view.isPdfChecked() && view.isTifChecked())
        return {ExportFormat::Tif, "*.TIF|*.TIF", ".TIF", PictureKind::Tiff};
    // The picture kind only fills the field here, as the PDF branch of the export does not use it.
    return {ExportFormat::Pdf, "*.PDF|*.PDF", ".PDF", PictureKind::Jpeg};
}

// With ".JPG", "scan.png" becomes "scan.JPG".
std::string proposedExportName(const std::string& currentPicturePath, const std::string& extension) {
    const std::string stem = currentPicturePath.size() > 4 ? currentPicturePath.substr(0, currentPicturePath.size() - 4)
                                                           : std::string();
    return stem + extension;
}

// With ".PDF", "scan.pdf" stays as it is and "scan.png" becomes "scan.png.PDF".
std::string exportTargetPath(const std::string& chosenName, const std::string& extension) {
    return platform::endsWithIgnoringCase(chosenName, extension) ? chosenName : chosenName + extension;
}

} // namespace recognition
