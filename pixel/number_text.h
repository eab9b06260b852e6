#pragma once

#include <string>

namespace pixel {

// A number as the module count box shows it: whole numbers without a fraction ("30"), others in
// the shortest text that reads back as the number ("26.7").
std::string numberText(double number);

// A pixel size or count from a number, truncated toward zero and held within ±1e9, so that
// no text of the module count box can overflow it.
int truncatedToInt(double number);

} // namespace pixel
