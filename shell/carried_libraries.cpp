/*
 * Embeds two library files in the program's read-only data at assembly time and hands them out as
 * byte spans. Each file lies between a start label and an _end label, and carriedLibraries() pairs
 * the two. The spans own nothing; they point straight into the loaded program.
 */
#include "shell/carried_libraries.h"

// The build passes the paths of the two library files; the assembler copies their bytes in.
#define BQ_CARRY_FILE(name, path)                                                                            \
    __asm__(".section .rodata\n"                                                                             \
            ".balign 16\n"                                                                                   \
            ".global " #name ", " #name "_end\n"                                                             \
            ".hidden " #name ", " #name "_end\n" #name ":\n"                                                 \
            ".incbin \"" path "\"\n" #name "_end:\n"                                                         \
            ".previous\n")

// The first argument becomes the label, so it must match the extern names below.
BQ_CARRY_FILE(bq_carried_decode_library, BQ_DECODE_LIBRARY_FILE);
BQ_CARRY_FILE(bq_carried_report_engine, BQ_REPORT_ENGINE_FILE);

// The arrays have no size here; a length comes only from the distance between the two labels.
extern "C" const std::uint8_t bq_carried_decode_library[];
extern "C" const std::uint8_t bq_carried_decode_library_end[];
extern "C" const std::uint8_t bq_carried_report_engine[];
extern "C" const std::uint8_t bq_carried_report_engine_end[];

namespace shell {

CarriedLibraries carriedLibraries() {
    return {{bq_carried_decode_library, bq_carried_decode_library_end},
            {bq_carried_report_engine, bq_carried_report_engine_end}};
}

} // namespace shell
