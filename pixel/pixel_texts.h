#pragma once

namespace pixel {

// The pixel edition's own texts (UTF-8; the window converts).
inline constexpr const char* noticeTitle = "提示";
inline constexpr const char* pictureErrorMessage = "图片错误！";
inline constexpr const char* locateFailedMessage = "自动寻位失败！图片可能不符合转换要求。";
inline constexpr const char* checkFailedMessage = "转换错误，转换后的信息和转换前的信息不一致！";
inline constexpr const char* exportFailedMessage = "导出失败！";
// Written into 编辑框2 (converted to code page 936) by an export without trimming.
inline constexpr const char* noTrimNotice =
    "不自动切白边模式下将不会核对转换后的结果是否正确，不管是不是二维码都将以像素模式转换。";

// Message box flags: one OK button without icon.
inline constexpr int plainMessage = 0;

// Start value of picturePath.
inline constexpr const char* startPicturePath = "/bellorn.svg";

} // namespace pixel
