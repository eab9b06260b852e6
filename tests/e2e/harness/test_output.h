#pragma once

#include <QImage>
#include <QString>

namespace e2e {

// A file in the running test's own output folder, which is kept after the run:
// $E2E_OUTPUT_DIR (else the build's e2e output folder) / <suite>.<test> / fileName. The folder is made.
QString testOutputPath(const QString& fileName);

// Saves a picture as PNG among the test's outputs; true when it was written.
bool keepPicture(const QImage& picture, const QString& fileName);

} // namespace e2e
