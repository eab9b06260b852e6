#pragma once

#include <string>

namespace platform {

// The current local date and time as 17 digits, year to millisecond: "YYYYMMDDhhmmsszzz".
std::string localDateTimeDigits();

} // namespace platform
