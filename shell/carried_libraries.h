#pragma once

#include <cstdint>
#include <span>

namespace shell {

// The bytes of the two libraries that this build makes, carried inside the program so that
// start-up can write them where they are missing.
struct CarriedLibraries {
    std::span<const std::uint8_t> decodeLibrary; // written as "tavok.dll"
    std::span<const std::uint8_t> reportEngine;  // written as "gregn6.dll"
};

CarriedLibraries carriedLibraries();

} // namespace shell
