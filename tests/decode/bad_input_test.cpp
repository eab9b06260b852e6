/*
 * Feeds broken, odd and missing inputs to the decode library and checks the count or negative code
 * it returns. Each row of badInputs makes its input in a fresh temporary directory; one
 * parameterised test decodes it, checks the data string where no symbol is expected, and frees the
 * library's memory. Two separate tests cover a file without read permission and a null path.
 */
#include "decode_library_client.h"
#include "platform/file_io.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <QBuffer>
#include <QImageWriter>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace testsupport;

QImage plainSymbol() { return renderSymbol({"bad input", SymbolEncoding::Text, 1, 0, -1, 4, 4}); }

platform::ByteBuffer jpegBytes(const QImage& picture, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return platform::ByteBuffer(bytes.begin(), bytes.end());
}

// A JPEG cut after keep of its bytes, written under name in dir.
std::string cutJpeg(const std::string& dir, const std::string& name, bool progressive, double keep) {
    platform::ByteBuffer bytes = jpegBytes(plainSymbol(), progressive);
    // Cuts from the end and rounds down: 1001 bytes with keep 0.5 leave 500.
    bytes.resize(static_cast<std::size_t>(bytes.size() * keep));
    platform::writeFile(dir + name, bytes);
    return dir + name;
}

// A whole JPEG whose frame header claims 60000 x 60000 pixels.
platform::ByteBuffer jpegClaimingHugeSize() {
    // The picture must not be progressive: the search below looks for the baseline frame marker FF
    // C0, while a progressive file carries FF C2.
    platform::ByteBuffer bytes = jpegBytes(plainSymbol());
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            // After the two marker bytes come two of length and one of precision, so height starts
            // at offset 5 and width at 7, high byte first.
            bytes[i + 5] = bytes[i + 7] = 0xEA; // 60000 = 0xEA60, height then width
            bytes[i + 6] = bytes[i + 8] = 0x60;
            break;
        }
    return bytes;
}

struct BadInput {
    const char* name;
    // Makes the input inside the directory and returns its path.
    std::function<std::string(const std::string& dir)> make;
    // Symbols found, or a negative code: in these rows -1 for a path that leads to no file, -3 for
    // something that is no readable picture, -5 for a picture too large.
    int expectedCount;
};

const BadInput badInputs[] = {
    {"missing_file", [](const std::string& dir) { return dir + "missing.png"; }, -1},
    {"missing_directory", [](const std::string& dir) { return dir + "nowhere/picture.png"; }, -1},
    {"directory", [](const std::string& dir) {
         // The folder's name ends like a picture's, so the name alone cannot give it away.
         std::filesystem::create_directory(dir + "folder.png");
         return dir + "folder.png";
     }, -3},
    {"zero_bytes", [](const std::string& dir) {
         platform::writeFile(dir + "empty.png", {});
         return dir + "empty.png";
     }, -3},
    {"text_named_png", [](const std::string& dir) {
         platform::writeFile(dir + "text.png", platform::toByteBuffer("this is no picture\n"));
         return dir + "text.png";
     }, -3},
    {"truncated_jpeg", [](const std::string& dir) { return cutJpeg(dir, "cut.jpg", false, 0.5); }, -3},
    {"truncated_progressive_jpeg", [](const std::string& dir) { return cutJpeg(dir, "cut.jpg", true, 0.8); }, -3},
    {"jpeg_with_bytes_after_its_end", [](const std::string& dir) {
         // The picture itself is complete, so the extra bytes must not cost the symbol.
         platform::ByteBuffer bytes = jpegBytes(plainSymbol());
         const platform::ByteBuffer tail = platform::toByteBuffer("trailing bytes a camera left");
         bytes.insert(bytes.end(), tail.begin(), tail.end());
         platform::writeFile(dir + "tail.jpg", bytes);
         return dir + "tail.jpg";
     }, 1},
    {"huge_header", [](const std::string& dir) {
         // 60000 x 60000 is 3.6 billion pixels, so the size has to be refused from the header,
         // before memory is taken for the picture.
         platform::writeFile(dir + "huge.jpg", jpegClaimingHugeSize());
         return dir + "huge.jpg";
     }, -5},
    {"named_pipe", [](const std::string& dir) {
         ::mkfifo((dir + "pipe.png").c_str(), 0600);
         // Nothing ever writes to the pipe, so a plain blocking open for reading would hang the
         // test instead of giving -3.
         return dir + "pipe.png";
     }, -3},
    {"no_symbol", [](const std::string& dir) {
         // The null image puts no symbol in the scene: a readable picture without one counts 0,
         // which is not an error.
         savePicture(placedInPhoto(QImage(), 400, 300, 0, 0), dir + "scene.jpg");
         return dir + "scene.jpg";
     }, 0},
    {"chinese_path_with_blanks", [](const std::string& dir) {
         std::filesystem::create_directory(dir + "我的 图片");
         savePicture(plainSymbol(), dir + "我的 图片/二维码 1.png");
         return dir + "我的 图片/二维码 1.png";
     }, 1},
};

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, GiveTheirCount) {
    TempDir dir;
    // The rows append file names directly, so the directory path has to end with its separator.
    const std::string path = GetParam().make(dir.path());
    const testsupport::DecodeLibrary& library = testsupport::decodeLibrary();

    EXPECT_EQ(library.decodePictureFile(path.c_str()), GetParam().expectedCount);
    if (GetParam().expectedCount < 1) {
        EXPECT_EQ(library.getDecodeDataString(0), nullptr);
    }
    // Runs after failed decodes as well as successful ones.
    library.freeAllocateMemory();
}

// The row names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, BadInputs, ::testing::ValuesIn(badInputs),
                         [](const ::testing::TestParamInfo<BadInput>& row) { return std::string(row.param.name); });

TEST(BadInputs, UnreadableFileCannotBeOpened) {
    // Permission bits do not stop root, so the file would open and the expected code could not
    // appear.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string path = dir.path() + "locked.png";
    ASSERT_TRUE(savePicture(plainSymbol(), path));
    ::chmod(path.c_str(), 0);
    EXPECT_EQ(testsupport::decodeLibrary().decodePictureFile(path.c_str()), -4);
}

// A null path gives the same code as a missing file.
TEST(BadInputs, NullPathIsNoFile) { EXPECT_EQ(testsupport::decodeLibrary().decodePictureFile(nullptr), -1); }

} // namespace
