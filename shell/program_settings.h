#pragma once

#include "platform/http_get.h"

#include <string>
#include <string_view>

namespace shell {

// Every fixed place the program uses: the data home (where the Windows build has
// "C:\Program Files"), the executable's directory and the maker's sites. The program takes them
// from the build and the system; tests pass a temporary directory and a loopback address.
struct ProgramSettings {
    std::string dataHome;            // no trailing "/"
    std::string executableDirectory; // no trailing "/"
    std::string makerSite;
    std::string secondSite;
    std::string homepageHost;
    std::string aboutMarker;
    platform::HttpTimeouts timeouts;

    std::string makerDirectory() const { return dataHome + "/bellorn"; }
    // With its trailing "/".
    std::string dataDirectory() const { return makerDirectory() + "/bellornQuillmere3.0/"; }
    std::string decodeLibraryFile() const { return dataDirectory() + "tavok.dll"; }
    std::string reportEngineFile() const { return executableDirectory + "/gregn6.dll"; }
    // page is a path on the maker's site, such as "/jcb.php".
    std::string instructionsAddress(std::string_view page) const {
        return "http://" + makerSite + std::string(page);
    }
};

// The settings of this build on this system: the user's data home ($XDG_DATA_HOME, else
// ~/.local/share) and the directory of the running executable. Needs the application object.
ProgramSettings installedProgramSettings();

} // namespace shell
