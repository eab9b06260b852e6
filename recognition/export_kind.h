#pragma once

#include "recognition/main_window_view.h"
#include "recognition/symbol_renderer.h"

#include <string>

namespace recognition {

enum class ExportFormat { Pdf, Jpg, Tif };

// What one radio button of the export format fixes.
struct ExportKind {
    ExportFormat format;
    std::string saveFilter; // of 通用对话框导出
    std::string extension;  // of the target and of the working picture, upper case
    PictureKind pictureKind; // the raster kind rendered for JPG and TIF
};

// The kind of the first checked radio button in the order 单选框PDF, 单选框JPG, 单选框TIF;
// PDF when none is checked.
ExportKind checkedExportKind(const MainWindowView& view);

// The save dialog's start name: currentPicturePath less its last four bytes (nothing when it
// has four or fewer), then the extension.
std::string proposedExportName(const std::string& currentPicturePath, const std::string& extension);

// The chosen name as it is when its last four bytes equal the extension (letter case ignored),
// else the chosen name followed by the extension.
std::string exportTargetPath(const std::string& chosenName, const std::string& extension);

} // namespace recognition
