#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavok {

// Where the decode library "tavok.dll" lies: the data directory, absolute, with its trailing "/".
// The library is loaded from there at the first decode after each change of the directory;
// until an absolute directory is set, nothing is loaded and every decode gives status 7.
void setDecodeLibraryDirectory(const std::string& dataDirectory);

// Decodes every QR Code symbol in the picture file and appends, per symbol in reading order,
// its data text (code page 936), level (0 L .. 3 H), version (1..40) and corners to the outputs;
// symbolCount is written only when a symbol was found. One variable may be passed for two
// outputs. Status: 0 success, 1 no symbol, 2 file not found, 3 read error, 4 picture error,
// 5 file in use, 6 out of memory, 7 any other failure (a missing decode library included).
extern "C" std::int32_t 开始解码二维码(const std::string& pictureFile, std::vector<std::string>& dataTexts,
                                      std::vector<std::int32_t>& levels, std::vector<std::int32_t>& versions,
                                      std::int32_t& symbolCount, std::vector<std::int32_t>& point0X,
                                      std::vector<std::int32_t>& point0Y, std::vector<std::int32_t>& point1X,
                                      std::vector<std::int32_t>& point1Y, std::vector<std::int32_t>& point3X,
                                      std::vector<std::int32_t>& point3Y, std::vector<std::int32_t>& point2X,
                                      std::vector<std::int32_t>& point2Y);

} // namespace tavok
