#include "picture_file.h"

#include "platform/file_io.h"

namespace decode {

namespace {

constexpr int noSuchFile = -1;
constexpr int readError = -2;
constexpr int notAPicture = -3;
constexpr int cannotOpen = -4;

int statusOf(platform::FileReadStatus status) {
    switch (status) {
    case platform::FileReadStatus::Read: return 0;
    case platform::FileReadStatus::NoSuchFile: return noSuchFile;
    case platform::FileReadStatus::NotARegularFile: return notAPicture;
    case platform::FileReadStatus::ReadError: return readError;
    case platform::FileReadStatus::CannotOpen: break;
    }
    return cannotOpen;
}

} // namespace

PictureFile readPictureFile(const char* path) {
    // The platform's one reader: a named pipe or device is "not a picture" at once.
    const platform::FileRead file = platform::readRegularFile(path);
    return {statusOf(file.status),
            QByteArray(reinterpret_cast<const char*>(file.bytes.data()), static_cast<qsizetype>(file.bytes.size()))};
}

} // namespace decode
