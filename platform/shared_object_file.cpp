#include "platform/shared_object_file.h"

#include "platform/file_io.h"

#include <cstring>
#include <link.h>

namespace platform {

namespace {

// Whether [offset, offset + length) lies inside a buffer of size bytes, without overflow.
bool inside(std::uint64_t offset, std::uint64_t length, std::size_t size) {
    return offset <= size && length <= size - offset;
}

} // namespace

bool isWholeSharedObject(const ByteBuffer& bytes) {
    ElfW(Ehdr) header;
    if (bytes.size() < sizeof header)
        return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_type != ET_DYN ||
        header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0)
        return false;
    // The section headers end the file as the linker writes it, so a cut copy loses them first.
    if (!inside(header.e_phoff, std::uint64_t(header.e_phnum) * sizeof(ElfW(Phdr)), bytes.size()) ||
        !inside(header.e_shoff, std::uint64_t(header.e_shnum) * header.e_shentsize, bytes.size()))
        return false;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        if ((segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC) &&
            !inside(segment.p_offset, segment.p_filesz, bytes.size()))
            return false;
    }
    return true;
}

bool isWholeSharedObjectFile(const std::string& path) { return isWholeSharedObject(readRegularFile(path).bytes); }

} // namespace platform
