#include "picture_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace decode {

namespace {

constexpr int noSuchFile = -1;
constexpr int readError = -2;
constexpr int notAPicture = -3;
constexpr int cannotOpen = -4;

} // namespace

PictureFile readPictureFile(const char* path) {
    // Non-blocking, so that a named pipe gives "not a picture" instead of waiting for a writer.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ? noSuchFile : cannotOpen, {}};
    PictureFile file;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        file.status = readError;
    else if (!S_ISREG(info.st_mode))
        file.status = notAPicture;
    else {
        file.bytes.resize(static_cast<qsizetype>(info.st_size));
        qsizetype filled = 0;
        while (filled < file.bytes.size()) {
            const ssize_t got = ::read(fd, file.bytes.data() + filled, static_cast<size_t>(file.bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                file.status = got < 0 ? readError : 0;
                break;
            }
            filled += got;
        }
        file.bytes.resize(filled);
    }
    ::close(fd);
    return file;
}

} // namespace decode
