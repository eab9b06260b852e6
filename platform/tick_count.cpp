/*
 * Reads the boot clock, which also runs while the system is suspended, as a millisecond count.
 */
#include "platform/tick_count.h"

#include <ctime>

namespace platform {

std::int32_t millisecondsSinceStart() {
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    // Keeps the low 32 bits: 2,147,483,648 ms reads as -2,147,483,648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

} // namespace platform
