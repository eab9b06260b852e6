#include "fuzz_application.h"
#include "fuzz_target.h"
#include "libs/decode/decode_library.h"
#include "platform/file_io.h"
#include "temp_dir.h"

#include <cstdlib>
#include <cstring>

// The decode library's six functions on the input as a picture file, read the way the decoder
// package reads them. Every symbol reported must carry a version, a level and a text in range.
namespace {

const std::string& picturePath() {
    static const testsupport::TempDir folder;
    static const std::string path = folder.path() + "picture";
    return path;
}

void requireThat(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!platform::writeFile(picturePath(), platform::ByteBuffer(data, data + size)))
        std::abort();
    const int count = DecodePictureFile(picturePath().c_str());
    requireThat(count >= -6);
    for (int index = -1; index <= count; ++index) {
        const bool present = index >= 0 && index < count;
        int points[8] = {};
        const int version = GetDecodeVersion(index);
        const int level = GetDecodeLevel(index);
        const char* text = GetDecodeDataString(index);
        const int placed = GetSymbolePosition(index, points);
        if (present) {
            requireThat(version >= 1 && version <= 40 && level >= 0 && level <= 3);
            requireThat(text != nullptr && placed == 1);
            (void)std::strlen(text);
        } else {
            requireThat(version == 0 && level == 0 && text == nullptr && placed == 0);
        }
    }
    FreeAllocateMemory();
    requireThat(GetDecodeDataString(0) == nullptr);
    platform::deleteFile(picturePath());
    return 0;
}
