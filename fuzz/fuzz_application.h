#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace fuzzsupport {

// The application object the program runs its logic in, on the offscreen platform; made once,
// kept until the process ends.
void startApplication();

// The input as text.
inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The text before and after the first separator; all of it and nothing when there is none.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, std::string_view separator);

} // namespace fuzzsupport
