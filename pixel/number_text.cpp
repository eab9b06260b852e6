/*
 * Converts between the module count's numbers and the text or pixel sizes made from them.
 */
#include "pixel/number_text.h"

#include <charconv>
#include <cmath>

namespace pixel {

std::string numberText(double number) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return std::string(text, end);
}

int truncatedToInt(double number) {
    constexpr double limit = 1e9;
    // Written as a negation so that NaN, which fails every comparison, also ends here.
    if (!(number > -limit))
        return static_cast<int>(-limit);
    if (number > limit)
        return static_cast<int>(limit);
    return static_cast<int>(std::trunc(number));
}

} // namespace pixel
