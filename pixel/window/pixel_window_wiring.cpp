#include "pixel/window/data_text_box.h"
#include "pixel/window/drop_target.h"
#include "pixel/window/export_panel.h"
#include "pixel/window/import_button.h"
#include "pixel/window/module_count_box.h"
#include "pixel/window/picture_button.h"
#include "pixel/window/pixel_window.h"
#include "pixel/window/pixel_window_events.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

namespace pixelwindow {

void PixelWindow::connectEvents(PixelWindowEvents& events) {
    PixelWindowEvents* to = &events;
    connect(m_minimise, &QAbstractButton::clicked, this, [to] { to->MinimizePixelWindow(); });
    connect(m_close, &QAbstractButton::clicked, this, [to] { to->ClosePixelWindow(); });
    connect(this, &PixelWindow::closeRequested, this, [to] { to->ClosePixelWindow(); });

    connect(m_import, &QAbstractButton::clicked, this, [to] { to->PixelImportPicture(); });
    connect(m_import, &ImportButton::rightReleased, this, [to] { to->PixelImportFromScreen(); });

    // Focus moves inside calls of the view too (a window hidden, a control shown over the box):
    // its loss reaches the operations from the event loop, as every other event does.
    connect(
        m_moduleCount, &ModuleCountBox::focusLost, this, [to] { to->OnModuleCountFocusLost(); },
        Qt::QueuedConnection);
    connect(m_moduleCount, &ModuleCountBox::keyDown, this,
            [to](int keyCode, int modifiers) { to->OnModuleCountKey(keyCode, modifiers); });
    connect(m_moduleCount, &ModuleCountBox::stepped, this, [to](int step) { to->OnModuleCountSpin(step); });
    connect(m_moduleCount, &ModuleCountBox::doubleClicked, this, [to] { to->AutoLocateModuleCount(); });

    connect(m_export, &QAbstractButton::clicked, this, [to] { to->ExportVectorFile(); });
    connect(m_largeWindow, &QAbstractButton::clicked, this, [to] { to->ToggleLargeWindow(); });
    connect(m_instructions, &QAbstractButton::clicked, this, [to] { to->ShowPixelInstructions(); });

    connect(m_locateTimer, &QTimer::timeout, this, [to] { to->OnLocateTimer(); });
    connect(m_dropTarget, &DropTarget::filesDropped, this,
            [to](const QByteArray& paths) { to->PixelOnFilesDropped(paths.toStdString()); });

    connect(m_exportPanel->dataTextBox(), &DataTextBox::keyDown, this,
            [to](int keyCode, int modifiers) { to->OnDataTextKey(keyCode, modifiers); });
    connect(m_exportPanel->cancelButton(), &QAbstractButton::clicked, this,
            [to] { to->CancelExportPanel(); });
    connect(m_exportPanel->confirmButton(), &QAbstractButton::clicked, this, [to] { to->WriteSvgFile(); });
}

} // namespace pixelwindow
