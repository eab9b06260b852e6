#include "platform/file_replace.h"

#include "platform/file_io.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A new, empty file beside target with a unique name; its path, or empty.
std::string makeFileBeside(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string pattern = directory + ".export-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return {};
    // The file replaces target, so it gets the mode that a newly written file has.
    ::fchmod(fd, 0644);
    ::close(fd);
    return pattern;
}

} // namespace

std::string unusedPathBeside(const std::string& target) {
    const std::string path = makeFileBeside(target);
    if (!path.empty())
        deleteFile(path);
    return path;
}

bool moveOver(const std::string& source, const std::string& target) {
    if (std::rename(source.c_str(), target.c_str()) == 0)
        return true;
    deleteFile(source);
    return false;
}

bool replaceFile(const std::string& target, const ByteBuffer& bytes) {
    const std::string temporary = makeFileBeside(target);
    if (temporary.empty())
        return false;
    if (!writeFile(temporary, bytes)) {
        deleteFile(temporary);
        return false;
    }
    return moveOver(temporary, target);
}

} // namespace platform
