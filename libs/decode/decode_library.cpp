#include "decode_library.h"

#include "decoded_symbols.h"
#include "exact_corners.h"
#include "picture_loading.h"
#include "reading_order.h"
#include "symbol_search.h"

#include <cmath>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

constexpr int outOfMemory = -5;
constexpr int unknownFailure = -6;

using Results = std::vector<decode::DecodedSymbol>;

// The results of each thread's last DecodePictureFile. A map by thread rather than a
// thread_local: the library is loaded with dlopen, and its dynamic thread-local storage would
// crash the leak checker that the tests run under. A thread's results are touched only by that
// thread; the lock guards the map itself.
std::mutex storeMutex;
std::unordered_map<std::thread::id, Results> resultsByThread;

void keepResults(Results results) {
    std::lock_guard lock(storeMutex);
    resultsByThread[std::this_thread::get_id()] = std::move(results);
}

void dropResults() {
    std::lock_guard lock(storeMutex);
    resultsByThread.erase(std::this_thread::get_id());
}

const decode::DecodedSymbol* resultAt(int index) {
    std::lock_guard lock(storeMutex);
    const auto found = resultsByThread.find(std::this_thread::get_id());
    if (found == resultsByThread.end() || index < 0 || static_cast<std::size_t>(index) >= found->second.size())
        return nullptr;
    return &found->second[static_cast<std::size_t>(index)];
}

// The decode road: the picture, its symbols, their exact corners, what each one says, and
// their reading order. A picture too narrow for a symbol has none to search.
int decodeFile(const char* path) {
    const decode::LoadedPicture loaded = decode::loadPicture(path);
    if (loaded.status != 0 || loaded.picture.full.isNull())
        return loaded.status;
    std::vector<decode::FoundSymbol> found = decode::searchSymbols(loaded.picture);
    found = decode::withExactCorners(std::move(found), loaded.picture.full);
    Results results = decode::inReadingOrder(decode::decodedSymbolsOf(found));
    const int count = static_cast<int>(results.size());
    keepResults(std::move(results));
    return count;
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

void FreeAllocateMemory() { dropResults(); }

} // extern "C"
