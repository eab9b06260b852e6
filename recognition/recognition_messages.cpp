#include "recognition/recognition_messages.h"

#include "recognition/message_texts.h"

namespace recognition {

StatusMessage messageForDecodeStatus(std::int32_t status) {
    switch (status) {
    case 1: return {"没有找到二维码", informationMessage};
    case 2: return {"文件未找到", plainMessage};
    case 3: return {"读取文件时发生错误", plainMessage};
    case 4: return {"图像错误", plainMessage};
    case 5: return {"文件被占用 无法打开", plainMessage};
    case 6: return {"内存不足", plainMessage};
    default: return {"未知错误", plainMessage};
    }
}

} // namespace recognition
