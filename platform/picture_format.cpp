/*
 * Compares the end of a text with an ending of any length, ignoring letter case; the length check
 * comes first because the offset of the tail would otherwise wrap around.
 */
#include "platform/picture_format.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size())
        return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace platform
