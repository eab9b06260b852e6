/*
 * Gathers the program's settings from the system's standard paths and the build's site constants.
 * The timeouts are not set here and keep the defaults of their type.
 */
#include "shell/program_settings.h"

#include "site_settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace shell {

namespace {

// Encodes a path as the system's file calls expect it, so names outside ASCII still work.
std::string systemBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

ProgramSettings installedProgramSettings() {
    ProgramSettings settings;
    settings.dataHome = systemBytes(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    settings.executableDirectory = systemBytes(QCoreApplication::applicationDirPath());
    settings.makerSite = site_settings::makerSite;
    settings.secondSite = site_settings::secondSite;
    settings.homepageHost = site_settings::homepageHost;
    settings.aboutMarker = site_settings::aboutTextMarker;
    return settings;
}

} // namespace shell
