#pragma once

#include <QRect>

// Places of the main window's controls in its client area, which lies below the menu bar.
namespace main_window_form {

inline constexpr char caption[] = "bellornQuillmere3.2";
inline constexpr int clientWidth = 524;
inline constexpr int clientHeight = 342;

inline constexpr QRect maskStepper{288, 3, 44, 22};
inline constexpr QRect pdfButton{357, 8, 39, 16};
inline constexpr QRect jpgButton{412, 8, 39, 16};
inline constexpr QRect tifButton{467, 8, 39, 16};
inline constexpr QRect exportButton{467, 30, 48, 41};
inline constexpr QRect sourcePicture{6, 76, 254, 254};
inline constexpr QRect previewPicture{263, 76, 254, 254};

// Menus from the left, and items from the top of each, separators not counted.
enum Menu { fileMenu = 0, pixelMenu = 1, helpMenu = 2 };
enum FileItem { openItem = 0, screenImportItem = 1, exitItem = 2 };
enum HelpItem { instructionsItem = 0, updateCheckItem = 1, aboutItem = 2, homepageItem = 3 };

inline constexpr char aboutCaption[] = "窗口关于";
inline constexpr QRect aboutTextBox{15, 8, 572, 316};
inline constexpr char instructionsCaption[] = "使用说明";
inline constexpr QRect instructionsView{8, 5, 940, 606};

} // namespace main_window_form
