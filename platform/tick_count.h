#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since system start (the boot clock), wrapping at 2^32 and read as a signed
// 32-bit integer: negative after about 24.9 days of uptime.
std::int32_t millisecondsSinceStart();

} // namespace platform
