#include "platform/cp936_text.h"

#include <cerrno>
#include <iconv.h>

namespace platform {

namespace {

// One iconv conversion; stops at the first byte sequence that does not convert.
// Returns the converted prefix and whether the whole input converted.
std::pair<std::string, bool> convert(const char* to, const char* from, std::string_view input) {
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {{}, false};
    std::string output;
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[4096];
    bool complete = true;
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = ::iconv(cd, &in, &inLeft, &out, &outLeft);
        output.append(buffer, static_cast<std::size_t>(out - buffer));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            complete = false;
            break;
        }
    }
    ::iconv_close(cd);
    return {std::move(output), complete};
}

} // namespace

std::string utf8ToCp936UntilUnmappable(std::string_view utf8) {
    std::string text = convert("CP936", "UTF-8", utf8).first;
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    return text;
}

std::optional<std::string> cp936ToUtf8(std::string_view cp936) {
    auto [text, complete] = convert("UTF-8", "CP936", cp936);
    if (!complete)
        return std::nullopt;
    return text;
}

} // namespace platform
