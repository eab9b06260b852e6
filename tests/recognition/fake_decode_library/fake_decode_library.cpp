// A stand-in for the decode library that reads its results from a script: the file
// "<picture path>.script" when there is one (so the picture itself stays a real picture), else
// the picture file itself:
//   count N                                       what DecodePictureFile returns
//   symbol VERSION LEVEL x0 y0 x1 y1 x2 y2 x3 y3 HEX   one result per line; HEX "-" is a null data pointer
// It counts the calls of FreeAllocateMemory, so tests can see that results are released once.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Symbol {
    int version = 0;
    int level = 0;
    int points[8] = {};
    bool nullData = false;
    std::string data;
};

std::vector<Symbol> results;
int freeCalls = 0;

std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int DecodePictureFile(const char* path) {
    std::ifstream script(std::string(path) + ".script");
    if (!script)
        script.open(path);
    if (!script)
        return -1;
    results.clear();
    int count = 0;
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "count") {
            words >> count;
        } else if (keyword == "symbol") {
            Symbol symbol;
            std::string hex;
            words >> symbol.version >> symbol.level;
            for (int& point : symbol.points)
                words >> point;
            words >> hex;
            symbol.nullData = hex == "-";
            symbol.data = symbol.nullData ? std::string() : fromHex(hex);
            results.push_back(symbol);
        }
    }
    return count;
}

__attribute__((visibility("default"))) int GetDecodeVersion(int index) { return results.at(index).version; }
__attribute__((visibility("default"))) int GetDecodeLevel(int index) { return results.at(index).level; }

__attribute__((visibility("default"))) const char* GetDecodeDataString(int index) {
    const Symbol& symbol = results.at(index);
    return symbol.nullData ? nullptr : symbol.data.c_str();
}

__attribute__((visibility("default"))) int GetSymbolePosition(int index, int* points) {
    for (int i = 0; i < 8; ++i)
        points[i] = results.at(index).points[i];
    return 1;
}

__attribute__((visibility("default"))) void FreeAllocateMemory() {
    results.clear();
    ++freeCalls;
}

__attribute__((visibility("default"))) int FakeFreeCalls() { return freeCalls; }
}
