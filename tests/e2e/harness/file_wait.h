#pragma once

#include <QString>

namespace e2e {

// Waits (at most timeoutMs) for a file that exists, is not empty and has stopped growing, as a
// file that the program has finished writing.
bool waitForFinishedFile(const QString& path, int timeoutMs);

} // namespace e2e
