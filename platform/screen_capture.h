#pragma once

#include <string>

namespace platform {

// Captures the whole primary screen into a JPEG file at path; false when the grab is empty or
// the file cannot be written (no file is then left at path). Needs a GUI application object.
bool captureScreenToJpeg(const std::string& path);

} // namespace platform
