#pragma once

#include "shell/carried_libraries.h"
#include "shell/program_settings.h"

namespace shell {

// Makes the data home with its parents where missing, then the maker's directory and the data
// directory one level at a time. Only existence is tested: a file of the same name counts as
// present. Failures are not reported; what needs the directory later fails on its own.
void makeDataDirectories(const ProgramSettings& settings);

// Writes bytes to path only when nothing exists there; an existing file is never replaced.
// The file appears whole or not at all. Failures are not reported.
void writeIfMissing(const std::string& path, std::span<const std::uint8_t> bytes);

// "tavok.dll" into the data directory and "gregn6.dll" beside the executable, each only when
// missing.
void deployCarriedLibraries(const ProgramSettings& settings, const CarriedLibraries& carried);

} // namespace shell
