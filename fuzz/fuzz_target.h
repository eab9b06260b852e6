#pragma once

#include <cstddef>
#include <cstdint>

// The two entry points a libFuzzer target defines; the replay program calls them the same way.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
