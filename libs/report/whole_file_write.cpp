#include "libs/report/whole_file_write.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace report {

namespace {

std::atomic<unsigned> writeCount{0};

bool writeAll(int fd, const platform::ByteBuffer& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool writeWholeFile(const std::string& path, const platform::ByteBuffer& bytes) {
    if (path.empty() || path.back() == '/')
        return false;
    const std::string partial =
        path + ".part" + std::to_string(::getpid()) + "-" + std::to_string(writeCount.fetch_add(1));
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (written && closed && std::rename(partial.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(partial.c_str());
    return false;
}

} // namespace report
