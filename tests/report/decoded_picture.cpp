/*
 * Reads symbols from a picture file by calling the built decode library directly, through function
 * pointers looked up at run time. The first call loads the library and binds its functions, and
 * later calls reuse them. A library or function that cannot be found ends in an exception.
 */
#include "decoded_picture.h"

#include "build_paths.h"

#include <dlfcn.h>
#include <stdexcept>

namespace reporttest {

namespace {

struct DecodeFunctions {
    int (*decodePictureFile)(const char*);
    int (*getDecodeVersion)(int);
    int (*getDecodeLevel)(int);
    const char* (*getDecodeDataString)(int);
    void (*freeAllocateMemory)();
};

template <typename Fn> void bind(void* handle, const char* name, Fn& target) {
    target = reinterpret_cast<Fn>(::dlsym(handle, name));
    if (target == nullptr)
        throw std::runtime_error(name);
}

const DecodeFunctions& decodeFunctions() {
    // Runs once, on first use; if it throws, the next call tries again. The handle is never
    // closed, because the pointers are valid only while the library is loaded.
    static const DecodeFunctions functions = [] {
        void* handle = ::dlopen(testsupport::decodeLibraryFile, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            throw std::runtime_error(::dlerror());
        DecodeFunctions bound{};
        bind(handle, "DecodePictureFile", bound.decodePictureFile);
        bind(handle, "GetDecodeVersion", bound.getDecodeVersion);
        bind(handle, "GetDecodeLevel", bound.getDecodeLevel);
        bind(handle, "GetDecodeDataString", bound.getDecodeDataString);
        bind(handle, "FreeAllocateMemory", bound.freeAllocateMemory);
        return bound;
    }();
    return functions;
}

} // namespace

std::vector<DecodedSymbol> decodeWithLibrary(const std::string& path) {
    const DecodeFunctions& decode = decodeFunctions();
    std::vector<DecodedSymbol> symbols;
    const int count = decode.decodePictureFile(path.c_str());
    // A count of zero or less skips the loop, so errors and pictures without a symbol both give an
    // empty list.
    for (int i = 0; i < count; ++i) {
        const char* text = decode.getDecodeDataString(i);
        symbols.push_back({text == nullptr ? std::string() : text, decode.getDecodeVersion(i), decode.getDecodeLevel(i)});
    }
    // Must come after the loop: the texts belong to the library until push_back has copied them
    // into strings.
    decode.freeAllocateMemory();
    return symbols;
}

} // namespace reporttest
