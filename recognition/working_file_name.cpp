#include "recognition/working_file_name.h"

#include "platform/md5.h"
#include "platform/tick_count.h"

namespace recognition {

std::string workingFileName(const std::string& dataDirectory, std::string_view content, const std::string& timeStamp,
                            const std::string& extension) {
    return dataDirectory + platform::md5Hex(content) + timeStamp + extension;
}

std::string workingFileName(const std::string& dataDirectory, const platform::ByteBuffer& content,
                            const std::string& timeStamp, const std::string& extension) {
    const std::string_view bytes(reinterpret_cast<const char*>(content.data()), content.size());
    return workingFileName(dataDirectory, bytes, timeStamp, extension);
}

std::string tickStamp() { return std::to_string(platform::millisecondsSinceStart()); }

} // namespace recognition
