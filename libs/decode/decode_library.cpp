#include "decode_library.h"

#include "picture_file.h"
#include "picture_symbols.h"
#include "reading_order.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr int outOfMemory = -5;
constexpr int unknownFailure = -6;

// The results of the calling thread's last DecodePictureFile.
thread_local std::vector<decode::DecodedSymbol> results;

const decode::DecodedSymbol* resultAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= results.size())
        return nullptr;
    return &results[static_cast<std::size_t>(index)];
}

int decodeFile(const char* path) {
    const decode::PictureFile file = decode::readPictureFile(path);
    if (file.status != 0)
        return file.status;
    decode::PictureSymbols found = decode::findSymbolsInPicture(file.bytes);
    if (found.status != 0)
        return found.status;
    results = decode::inReadingOrder(std::move(found.symbols));
    return static_cast<int>(results.size());
}

} // namespace

extern "C" {

int DecodePictureFile(const char* path) {
    FreeAllocateMemory();
    if (path == nullptr)
        return -1;
    try {
        return decodeFile(path);
    } catch (const std::bad_alloc&) {
        FreeAllocateMemory();
        return outOfMemory;
    } catch (...) {
        FreeAllocateMemory();
        return unknownFailure;
    }
}

int GetDecodeVersion(int index) {
    const decode::DecodedSymbol* symbol = resultAt(index);
    return symbol == nullptr ? 0 : symbol->version;
}

int GetDecodeLevel(int index) {
    const decode::DecodedSymbol* symbol = resultAt(index);
    return symbol == nullptr ? 0 : symbol->level;
}

const char* GetDecodeDataString(int index) {
    const decode::DecodedSymbol* symbol = resultAt(index);
    return symbol == nullptr ? nullptr : symbol->text.c_str();
}

int GetSymbolePosition(int index, int* points) {
    const decode::DecodedSymbol* symbol = resultAt(index);
    if (symbol == nullptr || points == nullptr)
        return 0;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        points[2 * corner] = static_cast<int>(std::lround(symbol->corners[corner].x));
        points[2 * corner + 1] = static_cast<int>(std::lround(symbol->corners[corner].y));
    }
    return 1;
}

void FreeAllocateMemory() { std::vector<decode::DecodedSymbol>().swap(results); }

} // extern "C"
