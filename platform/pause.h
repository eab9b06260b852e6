#pragma once

namespace platform {

// Waits milliseconds (0 or more) on the calling thread. With an application object, paint and
// window-system events keep flowing meanwhile (so a hidden window is really gone from the
// screen); user input waits until the pause ends.
void pause(int milliseconds);

} // namespace platform
