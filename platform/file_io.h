#pragma once

#include "platform/byte_buffer.h"

#include <cstdint>
#include <string>

namespace platform {

// Size in bytes of the regular file at path; -1 when there is none or it cannot be read.
std::int64_t fileSize(const std::string& path);

enum class FileReadStatus { Read, NoSuchFile, CannotOpen, NotARegularFile, ReadError };

struct FileRead {
    FileReadStatus status = FileReadStatus::CannotOpen;
    ByteBuffer bytes; // the whole file when read, else empty
};

// Reads the whole regular file at path, named by its own bytes (UTF-8 or not). It opens without
// blocking and checks the opened file, so that a named pipe, socket, device or directory is
// NotARegularFile at once instead of waiting for a writer or reading for ever. The one way in
// which this program reads a file.
FileRead readRegularFile(const std::string& path);

// Whole content of the regular file at path (readRegularFile); empty when it cannot be read.
ByteBuffer readFile(const std::string& path);

// Creates the file or replaces its content; false when the file cannot be written completely.
bool writeFile(const std::string& path, const ByteBuffer& bytes);

// Deletes the file at path; a missing file is no error.
void deleteFile(const std::string& path);

// Whether anything (file or directory) exists at path.
bool pathExists(const std::string& path);

} // namespace platform
