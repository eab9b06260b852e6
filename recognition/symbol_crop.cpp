#include "recognition/symbol_crop.h"

#include "recognition/decoder_package.h"

#include <cstdint>
#include <vector>

namespace recognition {

namespace {

platform::PictureFormat formatOfName(const std::string& path) {
    if (platform::endsWithIgnoringCase(path, ".jpg"))
        return platform::PictureFormat::Jpeg;
    if (platform::endsWithIgnoringCase(path, ".tif"))
        return platform::PictureFormat::Tiff;
    return platform::PictureFormat::Unknown;
}

} // namespace

platform::ByteBuffer DecodeAndCropSymbol(const std::string& path, platform::Picture& pictureImage) {
    std::vector<std::string> dataTexts;
    std::vector<std::int32_t> levels, versions, point0X, point0Y, point1, point3X, point3Y, point2X, point2Y;
    std::int32_t symbolCount = 0;
    const std::int32_t status = tavok::开始解码二维码(path, dataTexts, levels, versions, symbolCount, point0X, point0Y,
                                                     point1, point1, point3X, point3Y, point2X, point2Y);
    if (status != 0)
        return {};
    const platform::PictureFormat format = formatOfName(path);
    pictureImage.loadFile(path, format);
    pictureImage.crop(point0X[0], point0Y[0], point2X[0], point2Y[0]);
    return pictureImage.saveBytes(format);
}

} // namespace recognition
