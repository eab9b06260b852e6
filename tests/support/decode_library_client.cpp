/*
 * Loads the decode library at run time and turns its index-based C interface into plain values
 * that tests can compare. The first call to decodeLibrary resolves the functions; decodeFile then
 * decodes a picture, copies out each symbol's results and releases the library's memory.
 */
#include "decode_library_client.h"

#include "build_paths.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

template <typename Fn> void bind(void* handle, const char* name, Fn& target) {
    target = reinterpret_cast<Fn>(::dlsym(handle, name));
    // A missing function marks the test failed but does not stop it; the pointer is then null.
    EXPECT_NE(target, nullptr) << name;
}

DecodeLibrary load() {
    DecodeLibrary library;
    // The handle is never closed, so the function pointers stay valid until the process ends.
    void* handle = ::dlopen(testsupport::decodeLibraryFile, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(handle, nullptr) << ::dlerror();
    if (handle == nullptr)
        return library;
    bind(handle, "DecodePictureFile", library.decodePictureFile);
    bind(handle, "GetDecodeVersion", library.getDecodeVersion);
    bind(handle, "GetDecodeLevel", library.getDecodeLevel);
    bind(handle, "GetDecodeDataString", library.getDecodeDataString);
    bind(handle, "GetSymbolePosition", library.getSymbolePosition);
    bind(handle, "FreeAllocateMemory", library.freeAllocateMemory);
    return library;
}

} // namespace

const DecodeLibrary& decodeLibrary() {
    static const DecodeLibrary library = load();
    return library;
}

DecodeOutcome decodeFile(const std::string& path) {
    const DecodeLibrary& library = decodeLibrary();
    DecodeOutcome outcome;
    outcome.count = library.decodePictureFile(path.c_str());
    // A count of zero or below skips the loop and is still returned in the outcome.
    for (int i = 0; i < outcome.count; ++i) {
        SymbolResult symbol;
        symbol.version = library.getDecodeVersion(i);
        symbol.level = library.getDecodeLevel(i);
        const char* text = library.getDecodeDataString(i);
        symbol.text = text == nullptr ? "" : text;
        library.getSymbolePosition(i, symbol.points.data());
        outcome.symbols.push_back(symbol);
    }
    // Must follow the loop: the texts have been copied into std::string by then.
    library.freeAllocateMemory();
    return outcome;
}

} // namespace testsupport
