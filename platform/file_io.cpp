#include "platform/file_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isRegularFile(const struct stat& info) { return S_ISREG(info.st_mode); }

} // namespace

std::int64_t fileSize(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !isRegularFile(info))
        return -1;
    return static_cast<std::int64_t>(info.st_size);
}

FileRead readRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ? FileReadStatus::NoSuchFile
                                                                             : FileReadStatus::CannotOpen,
                {}};
    FileRead file{FileReadStatus::Read, {}};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        file.status = FileReadStatus::ReadError;
    else if (!isRegularFile(info))
        file.status = FileReadStatus::NotARegularFile;
    else {
        // Read to the end rather than to the size seen, which may change while reading.
        file.bytes.reserve(static_cast<std::size_t>(info.st_size));
        std::uint8_t chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                file.status = FileReadStatus::ReadError;
                file.bytes.clear();
                break;
            }
            if (n == 0)
                break;
            file.bytes.insert(file.bytes.end(), chunk, chunk + n);
        }
    }
    ::close(fd);
    return file;
}

ByteBuffer readFile(const std::string& path) { return readRegularFile(path).bytes; }

bool writeFile(const std::string& path, const ByteBuffer& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    const bool closed = ::close(fd) == 0;
    return closed && written == bytes.size();
}

void deleteFile(const std::string& path) { ::unlink(path.c_str()); }

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace platform
