/*
 * Prepares the directories and library files that the program expects on disk. The directories
 * come first, since the decode library is written into one of them.
 */
#include "shell/deployment.h"

#include "platform/file_io.h"
#include "platform/file_replace.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace shell {

namespace {

// mkdir makes a single level and fails when the parent is absent, so callers go from the outer
// directory to the inner one.
void makeDirectoryLevel(const std::string& path) {
    if (!platform::pathExists(path))
        ::mkdir(path.c_str(), 0755);
}

} // namespace

void makeDataDirectories(const ProgramSettings& settings) {
    if (!platform::pathExists(settings.dataHome))
        QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(settings.dataHome)));
    makeDirectoryLevel(settings.makerDirectory());
    std::string dataDirectory = settings.dataDirectory();
    // Drops the closing separator, so the setting must end in one.
    dataDirectory.pop_back();
    makeDirectoryLevel(dataDirectory);
}

void writeIfMissing(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (platform::pathExists(path))
        return;
    platform::replaceFile(path, platform::ByteBuffer(bytes.begin(), bytes.end()));
}

void deployCarriedLibraries(const ProgramSettings& settings, const CarriedLibraries& carried) {
    writeIfMissing(settings.decodeLibraryFile(), carried.decodeLibrary);
    writeIfMissing(settings.reportEngineFile(), carried.reportEngine);
}

} // namespace shell
