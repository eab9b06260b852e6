#pragma once

#include <cstdint>

namespace recognition {

// The message for a failed decode status (1..7, anything else as 7) and its icon flags.
struct StatusMessage {
    const char* text;
    int flags;
};
StatusMessage messageForDecodeStatus(std::int32_t status);

// A decoded data text equal to this sentence ends recognition after the data box is filled.
inline constexpr const char* recognitionFailedText =
    "二维码识别失败，您可以使用像素版来转换，从 菜单栏>设置>像素版二维码转换 打开";

inline constexpr const char* maskHintText = "如果生成的二维码对不上，请自行调节这里，共有8种掩模让你选择。";

} // namespace recognition
