#include "build_paths.h"
#include "fake_main_window_view.h"
#include "fuzz_application.h"
#include "fuzz_target.h"
#include "platform/file_io.h"
#include "recognition/decoder_package.h"
#include "recognition/main_road.h"
#include "temp_dir.h"

#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <vector>

// The main road's picture intake: the input's first byte chooses the file name's ending, the
// rest is the file. A fresh road over a fake window imports it as a drop would, with the real
// decoder package, decode library and report engine behind it. The user always learns the
// outcome (a message, the data text or the picture), and no working file stays behind.
namespace {

constexpr std::array<const char*, 5> endings{".jpg", ".png", ".bmp", ".gif", ".tif"};

struct Folders {
    testsupport::DataDir data;
    testsupport::TempDir user;
};

Folders& folders() {
    static Folders made;
    return made;
}

// The road loads and unloads the decode library and the report engine for each input. Held
// open for the whole run, so that the fuzzer never reads the coverage counters of a library
// that has gone away.
void keepLoaded(const std::string& file) {
    if (::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE) == nullptr)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::startApplication();
    tavok::setDecodeLibraryDirectory(folders().data.path());
    keepLoaded(folders().data.path() + "tavok.dll");
    keepLoaded(std::string(testsupport::binaryDirectory) + "/gregn6.dll");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string path = folders().user.path() + "picture" + endings[data[0] % endings.size()];
    if (!platform::writeFile(path, platform::ByteBuffer(data + 1, data + size)))
        std::abort();
    FakeMainWindowView view;
    recognition::MainRoad road(view, folders().data.path(), testsupport::binaryDirectory,
                               [](const std::string&) { return false; });
    road.ImportPicture(path);
    platform::deleteFile(path);
    const bool told = !view.messages.empty() || !view.data.empty() || !view.sourcePicture.empty();
    if (!told || folders().data.entries() != std::vector<std::string>{"tavok.dll"})
        std::abort();
    return 0;
}
