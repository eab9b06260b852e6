/*
 * Binds a decode library at run time and turns its results into parallel output vectors, one entry
 * per symbol. Setting the directory only records it; the next decode builds the file name, checks
 * the file, opens it and resolves six functions, and later decodes reuse that binding while the
 * name stays the same. Directory, loaded name and library share one slot guarded by a mutex, which
 * is held through the loading, so two first calls at once do not both load.
 */
#include "recognition/decoder_package.h"

#include "platform/cp936_text.h"
#include "platform/shared_object_file.h"

#include <dlfcn.h>
#include <memory>
#include <mutex>

namespace tavok {

namespace {

// The decode library's functions, bound once per library file.
struct DecodeLibrary {
    using DecodePictureFileFn = int (*)(const char*);
    using IndexQueryFn = int (*)(int);
    using DataStringFn = const char* (*)(int);
    using PositionFn = int (*)(int, int*);
    using FreeFn = void (*)();

    // Owned by this object. The function pointers below are valid only while it is open.
    void* handle = nullptr;
    DecodePictureFileFn decodePictureFile = nullptr;
    IndexQueryFn getDecodeVersion = nullptr;
    IndexQueryFn getDecodeLevel = nullptr;
    DataStringFn getDecodeDataString = nullptr;
    PositionFn getSymbolePosition = nullptr;
    FreeFn freeAllocateMemory = nullptr;

    ~DecodeLibrary() {
        if (handle != nullptr)
            ::dlclose(handle);
    }
};

// Leaves target null and reports false when the library does not export name.
template <typename Fn> bool bind(void* handle, const char* name, Fn& target) {
    target = reinterpret_cast<Fn>(::dlsym(handle, name));
    return target != nullptr;
}

std::unique_ptr<DecodeLibrary> loadDecodeLibrary(const std::string& file) {
    if (!platform::isWholeSharedObjectFile(file))
        return nullptr;
    auto library = std::make_unique<DecodeLibrary>();
    // RTLD_NOW resolves the library's own undefined functions here, so a missing dependency fails
    // the load and not a later decode. RTLD_LOCAL keeps its symbols from serving libraries loaded
    // afterwards.
    library->handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library->handle == nullptr)
        return nullptr;
    // The chain stops at the first name not found; library is then destroyed on return, and its
    // destructor closes the handle.
    const bool complete = bind(library->handle, "DecodePictureFile", library->decodePictureFile) &&
                          bind(library->handle, "GetDecodeVersion", library->getDecodeVersion) &&
                          bind(library->handle, "GetDecodeLevel", library->getDecodeLevel) &&
                          bind(library->handle, "GetDecodeDataString", library->getDecodeDataString) &&
                          bind(library->handle, "GetSymbolePosition", library->getSymbolePosition) &&
                          bind(library->handle, "FreeAllocateMemory", library->freeAllocateMemory);
    return complete ? std::move(library) : nullptr;
}

// The mutex guards the other three fields. loadedFile names the last file tried, even when loading
// failed and library is null.
struct LibrarySlot {
    std::mutex mutex;
    std::string directory;
    std::string loadedFile;
    std::unique_ptr<DecodeLibrary> library;
};

LibrarySlot& librarySlot() {
    static LibrarySlot slot;
    return slot;
}

// The library at "<data directory>tavok.dll", loaded at the first call after the directory was
// set; null when it is missing or lacks one of its functions (a later call tries again), and
// while no absolute directory is set, since dlopen searches the library path for a bare name.
const DecodeLibrary* decodeLibrary() {
    LibrarySlot& slot = librarySlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.directory.starts_with('/'))
        return nullptr;
    const std::string file = slot.directory + "tavok.dll";
    // Testing for null as well as for the name is what makes a failed load be tried again. After a
    // change of directory the new library is opened before the assignment closes the old one, and
    // a failure still discards the old one.
    if (slot.library == nullptr || slot.loadedFile != file) {
        slot.library = loadDecodeLibrary(file);
        slot.loadedFile = file;
    }
    return slot.library.get();
}

// Expects a count below 1. From 0 down to -5 the status is 1 - count, so -3 gives 4; any other
// value gives 7.
std::int32_t statusOfCount(int count) {
    switch (count) {
    case 0: return 1;
    case -1: return 2;
    case -2: return 3;
    case -3: return 4;
    case -4: return 5;
    case -5: return 6;
    default: return 7;
    }
}

} // namespace

void setDecodeLibraryDirectory(const std::string& dataDirectory) {
    LibrarySlot& slot = librarySlot();
    std::lock_guard lock(slot.mutex);
    slot.directory = dataDirectory;
}

// Arguments go by position, and the point3 pair stands before the point2 pair in this list. Texts,
// levels, versions and corners of one symbol share an index only if the vectors had equal lengths
// on entry.
extern "C" std::int32_t 开始解码二维码(const std::string& pictureFile, std::vector<std::string>& dataTexts,
                                      std::vector<std::int32_t>& levels, std::vector<std::int32_t>& versions,
                                      std::int32_t& symbolCount, std::vector<std::int32_t>& point0X,
                                      std::vector<std::int32_t>& point0Y, std::vector<std::int32_t>& point1X,
                                      std::vector<std::int32_t>& point1Y, std::vector<std::int32_t>& point3X,
                                      std::vector<std::int32_t>& point3Y, std::vector<std::int32_t>& point2X,
                                      std::vector<std::int32_t>& point2Y) {
    const DecodeLibrary* library = decodeLibrary();
    if (library == nullptr)
        return 7;
    const int count = library->decodePictureFile(pictureFile.c_str());
    if (count < 1)
        return statusOfCount(count);

    symbolCount = count;
    // Corner k has its x at points[2k] and its y at points[2k + 1], so corner 3 is points[6] and
    // points[7].
    int points[8] = {};
    for (int index = 0; index < count; ++index) {
        // The order of the pushes matters when one vector is passed for two outputs: shared by
        // versions and levels, it receives version, then level, for each symbol in turn.
        versions.push_back(library->getDecodeVersion(index));
        levels.push_back(library->getDecodeLevel(index));
        const char* data = library->getDecodeDataString(index);
        // A null text still adds an entry, which keeps dataTexts in step with the other vectors.
        dataTexts.push_back(data == nullptr ? std::string() : platform::utf8ToCp936UntilUnmappable(data));
        library->getSymbolePosition(index, points);
        point0X.push_back(points[0]);
        point0Y.push_back(points[1]);
        point1X.push_back(points[2]);
        point1Y.push_back(points[3]);
        point2X.push_back(points[4]);
        point2Y.push_back(points[5]);
        point3X.push_back(points[6]);
        point3Y.push_back(points[7]);
    }
    // Comes after the last query, when every text has been copied into dataTexts and no pointer
    // from the library is used any more.
    library->freeAllocateMemory();
    return 0;
}

} // namespace tavok
