/*
 * Runs the decoder package on a picture file and keeps only the front entry of each list it fills.
 */
#include "pixel/first_symbol.h"

#include "recognition/decoder_package.h"

#include <vector>

namespace pixel {

FirstSymbol decodeFirstSymbol(const std::string& pictureFile) {
    std::vector<std::string> dataTexts;
    std::vector<std::int32_t> levels, versions;
    std::int32_t symbolCount = 0;
    // The call takes P3 before P2; swapping them would give the crop the wrong corner.
    std::vector<std::int32_t> p0x, p0y, p1x, p1y, p3x, p3y, p2x, p2y;
    FirstSymbol first;
    first.status = tavok::开始解码二维码(pictureFile, dataTexts, levels, versions, symbolCount, p0x, p0y, p1x,
                                         p1y, p3x, p3y, p2x, p2y);
    if (first.status != 0)
        return first;
    if (!dataTexts.empty())
        first.dataText = dataTexts.front();
    // If a needed corner list is empty, all four coordinates stay 0 while the status still reports
    // success.
    if (!p0x.empty() && !p0y.empty() && !p2x.empty() && !p2y.empty()) {
        first.left = p0x.front();
        first.top = p0y.front();
        first.right = p2x.front();
        first.bottom = p2y.front();
    }
    return first;
}

} // namespace pixel
