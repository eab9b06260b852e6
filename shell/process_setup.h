#pragma once

class QCoreApplication;

namespace shell {

// What must be settled before the application object exists: window and screen pixels are one
// unit (no high-DPI scaling), the web view may be loaded later (shared OpenGL contexts), and its
// sandbox is off when the program runs as root, where it would not start; menu bars stay in
// their windows.
void prepareProcessForWindows();

// Qt's own texts (dialogs, buttons) in Chinese.
void loadChineseTranslations(QCoreApplication& application);

} // namespace shell
