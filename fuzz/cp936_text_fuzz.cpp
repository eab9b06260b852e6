#include "fuzz_application.h"
#include "fuzz_target.h"
#include "platform/cp936_text.h"

#include <cstdlib>

// Code page 936 conversion both ways. Whatever part of a UTF-8 text converts to code page 936
// must read back as code page 936 text, since the program hands such texts on in both directions.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzzsupport::asText(data, size);
    const std::string cp936 = platform::utf8ToCp936UntilUnmappable(input);
    if (cp936.find('\0') != std::string::npos || !platform::cp936ToUtf8(cp936))
        std::abort();
    (void)platform::cp936ToUtf8(input);
    return 0;
}
