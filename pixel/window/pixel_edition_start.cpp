/*
 * Assembles the pixel edition and runs it in a nested event loop. Settings feed the window and the
 * edition, the edition works on the window, and the events object leads from the window back to
 * the edition.
 */
#include "pixel/window/pixel_edition_start.h"

#include "pixel/pixel_edition.h"
#include "pixel/window/edition_events.h"
#include "pixel/window/pixel_window.h"
#include "platform/pause.h"
#include "platform/screen_capture.h"
#include "shell/instructions_window_opener.h"
#include "shell/process_exit.h"
#include "shell/program_settings.h"

#include <QEventLoop>

namespace pixelwindow {

void StartPixelEdition() {
    const shell::ProgramSettings program = shell::installedProgramSettings();
    const pixel::PixelSettings settings{program.executableDirectory, program.dataDirectory(),
                                        program.makerSite, "http://" + program.homepageHost};
    pixel::PixelGlobals globals;
    PixelWindow window({QString::fromStdString(settings.makerWebAddress), [] { shell::endProcess(0); },
                        [](QWidget* parent, const QString& address) {
                            // The pixel edition's instructions window stands at 50, 50.
                            shell::openInstructionsWindow(parent, address.toStdString(), QPoint(50, 50));
                        }});
    // Locals are destroyed in reverse order, so events goes before the edition it refers to, and
    // the edition before the window.
    pixel::PixelEdition edition(window, globals, settings, platform::pause, platform::captureScreenToJpeg);
    EditionEvents events(edition);
    // Connecting comes first, so that events raised during the creation step already have a
    // receiver.
    window.connectEvents(events);
    events.OnPixelWindowCreated();
    window.show();
    QEventLoop loop;
    loop.exec();
}

} // namespace pixelwindow
