/*
 * Finds a version by searching the row of its level for the exact codeword count.
 */
#include "version_facts.h"

#include <algorithm>
#include <array>

namespace decode {

namespace {

// Data codewords of versions 1..40, one row per level L, M, Q, H. Each row grows strictly, so
// the count and the level name the version.
constexpr std::array<std::array<int, 40>, 4> dataCodewords = {{
    {19,   34,   55,   80,   108,  136,  156,  194,  232,  274,  324,  370,  428,  461,
     523,  589,  647,  721,  795,  861,  932,  1006, 1094, 1174, 1276, 1370, 1468, 1531,
     1631, 1735, 1843, 1955, 2071, 2191, 2306, 2434, 2566, 2702, 2812, 2956},
    {16,  28,  44,  64,  86,   108,  124,  154,  182,  216,  254,  290,  334,  365,
     415, 453, 507, 563, 627,  669,  714,  782,  860,  914,  1000, 1062, 1128, 1193,
     1267, 1373, 1455, 1541, 1631, 1725, 1812, 1914, 1992, 2102, 2216, 2334},
    {13,  22,  34,  48,  62,  76,  88,  110, 132,  154,  180,  206,  244,  261,
     295, 325, 367, 397, 445, 485, 512, 568, 614,  664,  718,  754,  808,  871,
     911, 985, 1033, 1115, 1171, 1231, 1286, 1354, 1426, 1502, 1582, 1666},
    {9,   16,  26,  36,  46,  60,  66,  86,  100, 122, 140, 158, 180, 197,
     223, 253, 283, 313, 341, 385, 406, 442, 464, 514, 538, 596, 628, 661,
     701, 745, 793, 845, 901, 961, 986, 1054, 1096, 1142, 1222, 1276},
}};

} // namespace

int versionOfDataCodewords(int level, std::size_t count) {
    // The level becomes an array index below; a negative one cast to size_t would be huge, so
    // levels outside 0..3 end here.
    if (level < 0 || level > 3)
        return 0;
    const std::array<int, 40>& row = dataCodewords[static_cast<std::size_t>(level)];
    // The level picks the row because rows share counts: 16 codewords are version 1 at M but
    // version 2 at H.
    const auto found = std::find(row.begin(), row.end(), static_cast<int>(count));
    // Index 0 is version 1, hence the added one: 44 codewords at level 1 stand at index 2 and give
    // 3, while 45 is in no column and gives 0.
    return found == row.end() ? 0 : static_cast<int>(found - row.begin()) + 1;
}

} // namespace decode
