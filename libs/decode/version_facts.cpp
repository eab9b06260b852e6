#include "version_facts.h"

#include <array>
#include <cmath>

namespace decode {

namespace {

// Modules of a symbol left for data and error correction once the function patterns are drawn.
int rawDataModules(int version) {
    int modules = (16 * version + 128) * version + 64;
    if (version >= 2) {
        const int alignmentPerSide = version / 7 + 2;
        modules -= (25 * alignmentPerSide - 10) * alignmentPerSide - 55;
        if (version >= 7)
            modules -= 36; // the two version information blocks
    }
    return modules;
}

bool isAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || std::string_view(" $%*+-./:").find(c) != std::string_view::npos;
}

} // namespace

std::uint32_t versionInformationBits(int version) {
    std::uint32_t remainder = static_cast<std::uint32_t>(version);
    for (int i = 0; i < 12; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1F25);
    return static_cast<std::uint32_t>(version) << 12 | (remainder & 0xFFF);
}

int dataBitsUpperBound(int version, int level) {
    // Above the largest share of data codewords that any version has at each level.
    static constexpr std::array<double, 4> dataShare = {0.85, 0.70, 0.56, 0.42};
    return static_cast<int>(rawDataModules(version) * dataShare[static_cast<std::size_t>(level & 3)]);
}

int dataBitsLowerBound(std::string_view bytes) {
    // One mode indicator and the shortest character count, then each byte at the cheapest mode
    // that could carry it: digits 10 bits per 3, alphanumerics 11 per 2, any other byte half of a
    // kanji pair (13 bits per 2 bytes).
    double bits = 4 + 8;
    for (const char c : bytes) {
        if (c >= '0' && c <= '9')
            bits += 10.0 / 3;
        else if (isAlphanumeric(c))
            bits += 5.5;
        else
            bits += 6.5;
    }
    return static_cast<int>(std::floor(bits));
}

} // namespace decode
