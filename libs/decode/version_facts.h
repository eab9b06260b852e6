#pragma once

#include <cstdint>
#include <string_view>

namespace decode {

// Modules per side of a symbol of version 1..40.
constexpr int symbolSize(int version) { return 17 + 4 * version; }

// The 18-bit version information of version 7..40: the version in bits 17..12, its BCH code below.
std::uint32_t versionInformationBits(int version);

// An upper bound of the data bits that a symbol of version 1..40 at level 0 L .. 3 H can hold.
int dataBitsUpperBound(int version, int level);

// A lower bound of the bits any segmentation needs for these data bytes.
int dataBitsLowerBound(std::string_view bytes);

} // namespace decode
