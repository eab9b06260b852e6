#pragma once

#include <string_view>

namespace platform {

// The decimal number that text begins with, after leading blanks: optional sign, digits with an
// optional fraction and an optional exponent ("3.3beta" 3.3, " 4 " 4, "1e9" 1e9, ".5" 0.5).
// 0 when the text begins with no number or the number is beyond the range of a double.
double textToNumber(std::string_view text);

} // namespace platform
