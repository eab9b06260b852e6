/*
 * Hands each window event to the pixel::PixelEdition operation of the same name, with its
 * arguments unchanged. The calls are direct, so an operation has finished before control returns
 * to whatever raised the event. Nothing is queued, filtered or stored here; a new event needs an
 * override here and an operation to receive it.
 */
#include "pixel/window/edition_events.h"

namespace pixelwindow {

void EditionEvents::OnPixelWindowCreated() {
    m_edition.OnPixelWindowCreated();
}
void EditionEvents::MinimizePixelWindow() {
    m_edition.MinimizePixelWindow();
}
void EditionEvents::ClosePixelWindow() {
    m_edition.ClosePixelWindow();
}
void EditionEvents::PixelImportPicture() {
    m_edition.PixelImportPicture();
}
void EditionEvents::PixelImportFromScreen() {
    m_edition.PixelImportFromScreen();
}
void EditionEvents::OnModuleCountFocusLost() {
    m_edition.OnModuleCountFocusLost();
}
// Codes follow key_code.h: Ctrl with the keypad "+" is keyCode 107 with modifiers 1.
void EditionEvents::OnModuleCountKey(int keyCode, int modifiers) {
    m_edition.OnModuleCountKey(keyCode, modifiers);
}
void EditionEvents::OnModuleCountSpin(int step) {
    m_edition.OnModuleCountSpin(step);
}
void EditionEvents::AutoLocateModuleCount() {
    m_edition.AutoLocateModuleCount();
}
void EditionEvents::ExportVectorFile() {
    m_edition.ExportVectorFile();
}
void EditionEvents::ToggleLargeWindow() {
    m_edition.ToggleLargeWindow();
}
void EditionEvents::ShowPixelInstructions() {
    m_edition.ShowPixelInstructions();
}
void EditionEvents::OnLocateTimer() {
    m_edition.OnLocateTimer();
}
// The list is passed whole; splitting it into single paths is left to the edition.
void EditionEvents::PixelOnFilesDropped(const std::string& paths) {
    m_edition.PixelOnFilesDropped(paths);
}
void EditionEvents::OnDataTextKey(int keyCode, int modifiers) {
    m_edition.OnDataTextKey(keyCode, modifiers);
}
void EditionEvents::CancelExportPanel() {
    m_edition.CancelExportPanel();
}
void EditionEvents::WriteSvgFile() {
    m_edition.WriteSvgFile();
}

} // namespace pixelwindow
