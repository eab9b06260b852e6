#pragma once

namespace recognition {

// Every message box of the main road has this title and one OK button.
inline constexpr const char* messageTitle = "提示";
inline constexpr int plainMessage = 0;
inline constexpr int informationMessage = 0x40;

inline constexpr const char* emptyDataText = "数据文本不能为空";

} // namespace recognition
