#include "engine_harness.h"
#include "temp_dir.h"

#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <map>

namespace reporttest {
namespace {

std::uint32_t readLittle(const platform::ByteBuffer& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

// The first directory's tags of a little-endian TIFF file: tag -> (first value or offset, count).
std::map<int, std::pair<std::uint32_t, std::uint32_t>> tiffTags(const platform::ByteBuffer& bytes) {
    std::map<int, std::pair<std::uint32_t, std::uint32_t>> tags;
    if (bytes.size() < 8 || bytes[0] != 'I' || bytes[1] != 'I')
        return tags;
    const std::size_t directory = readLittle(bytes, 4, 4);
    const std::uint32_t count = readLittle(bytes, directory, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = directory + 2 + 12 * i;
        const int type = static_cast<int>(readLittle(bytes, entry + 2, 2));
        const std::uint32_t values = readLittle(bytes, entry + 4, 4);
        const bool inline16 = type == 3 && values <= 2;
        tags[static_cast<int>(readLittle(bytes, entry, 2))] = {readLittle(bytes, entry + 8, inline16 ? 2 : 4), values};
    }
    return tags;
}

// A TIFF rational at an offset, rounded to an integer.
std::uint32_t rational(const platform::ByteBuffer& bytes, std::uint32_t offset) {
    return (readLittle(bytes, offset, 4) + readLittle(bytes, offset + 4, 4) / 2) / readLittle(bytes, offset + 4, 4);
}

class RasterFileFormat : public ::testing::TestWithParam<int> {
protected:
    platform::ByteBuffer exportBytes(GRExportImageType type) {
        ExportRequest request;
        request.imageType = type;
        request.dpi = GetParam();
        request.path = m_dir.path() + "page";
        EXPECT_TRUE(exportWithEngine(writeTemplate(m_dir.path()), request));
        return platform::readFile(request.path);
    }
    testsupport::TempDir m_dir;
};

// A grey JFIF whose density says dots per inch.
TEST_P(RasterFileFormat, jpegIsGreyJfifWithTheResolution) {
    const platform::ByteBuffer bytes = exportBytes(greitJPEG);
    ASSERT_GT(bytes.size(), 20u);
    ASSERT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 11), std::string("JFIF\0", 5));
    EXPECT_EQ(bytes[13], 1); // density unit: dots per inch
    EXPECT_EQ(bytes[14] << 8 | bytes[15], GetParam());
    EXPECT_EQ(bytes[16] << 8 | bytes[17], GetParam());
    // The start-of-frame segment names one component: grey.
    for (std::size_t i = 2; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            EXPECT_EQ(bytes[i + 9], 1);
            return;
        }
    ADD_FAILURE() << "no baseline frame";
}

// 24-bit RGB, LZW, with the resolution in dots per inch.
TEST_P(RasterFileFormat, tiffIsLzwRgbWithTheResolution) {
    const platform::ByteBuffer bytes = exportBytes(greitTIFF);
    const auto tags = tiffTags(bytes);
    ASSERT_FALSE(tags.empty());
    EXPECT_EQ(tags.at(259).first, 5u); // compression LZW
    EXPECT_EQ(tags.at(277).first, 3u); // samples per pixel
    ASSERT_EQ(tags.at(258).second, 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readLittle(bytes, tags.at(258).first + 2 * i, 2), 8u);
    EXPECT_EQ(tags.at(296).first, 2u); // resolution unit: inch
    EXPECT_EQ(rational(bytes, tags.at(282).first), static_cast<std::uint32_t>(GetParam()));
    EXPECT_EQ(rational(bytes, tags.at(283).first), static_cast<std::uint32_t>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Resolutions, RasterFileFormat, ::testing::Values(72, 350),
                         [](const auto& row) { return "dpi" + std::to_string(row.param); });

} // namespace
} // namespace reporttest
