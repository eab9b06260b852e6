/*
 * Checks three helpers that work on raw bytes: MD5 digests, conversion between UTF-8 and code page
 * 936, and file access. The text and digest tests compare fixed inputs with fixed results. The
 * file tests create their own entries in a temporary directory and then look at how reading,
 * sizing and deleting respond to them.
 */
#include "platform/cp936_text.h"
#include "platform/file_io.h"
#include "platform/md5.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Md5, DigestsOfKnownTexts) {
    struct Case {
        const char* input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::md5Hex(std::string_view(c.input)), c.digest) << c.input;
    // The byte buffer overload must agree with the text overload on the same three bytes.
    EXPECT_EQ(platform::md5Hex(platform::toByteBuffer("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Cp936Text, Utf8ToCp936EndsBeforeTheFirstCharacterItCannotHold) {
    struct Case {
        const char* name;
        // The literals in the table are split before "cd" because a hex escape takes in as many
        // hex digits as follow, so c and d would become part of it. The zero character case passes
        // its length 5, as the string would otherwise end at "ab".
        std::string utf8;
        std::string cp936;
    } cases[] = {
        {"ascii", "abc", "abc"},
        {"gbk chinese", "\xE4\xB8\xAD\xE6\x96\x87", "\xD6\xD0\xCE\xC4"}, // 中文
        {"emoji in the middle", "ab\xF0\x9F\x98\x80" "cd", "ab"},
        {"emoji first", "\xF0\x9F\x98\x80" "cd", ""},
        {"zero character", std::string("ab\0cd", 5), "ab"},
        {"invalid utf-8", "ab\xFF" "cd", "ab"},
        {"empty", "", ""},
    };
    // Conversion keeps the part before the first character that does not fit and drops the rest,
    // even where later characters would fit: "ab", emoji, "cd" gives "ab", not "abcd".
    for (const Case& c : cases)
        EXPECT_EQ(platform::utf8ToCp936UntilUnmappable(c.utf8), c.cp936) << c.name;
}

TEST(Cp936Text, Cp936ToUtf8RefusesInvalidBytes) {
    EXPECT_EQ(platform::cp936ToUtf8("\xD6\xD0\xCE\xC4"), "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_EQ(platform::cp936ToUtf8(""), "");
    // Invalid input gives no value at all, which keeps it apart from the empty text, whose result
    // is an empty string.
    EXPECT_FALSE(platform::cp936ToUtf8("\xD6").has_value()) << "a lone lead byte";
    EXPECT_FALSE(platform::cp936ToUtf8("\xFF\xFF").has_value());
}

TEST(FileIo, WriteReadSizeAndDelete) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "名字 with blanks.bin";
    // The size of a missing file is -1 and not 0, so it cannot be mistaken for an empty file;
    // readFile gives an empty buffer in both cases.
    EXPECT_EQ(platform::fileSize(path), -1);
    EXPECT_TRUE(platform::readFile(path).empty());
    const platform::ByteBuffer bytes = platform::toByteBuffer("0123456789");
    ASSERT_TRUE(platform::writeFile(path, bytes));
    EXPECT_EQ(platform::fileSize(path), 10);
    EXPECT_EQ(platform::readFile(path), bytes);
    EXPECT_TRUE(platform::pathExists(path));
    platform::deleteFile(path);
    EXPECT_FALSE(platform::pathExists(path));
    platform::deleteFile(path); // a missing file is no error
    EXPECT_EQ(platform::fileSize(dir.path()), -1) << "a directory has no file size";
    EXPECT_FALSE(platform::writeFile(dir.path() + "missing/dir/file", bytes));
}

// What the one reader tells apart, each at once: only a regular file is read.
TEST(FileIo, ReadRegularFileTellsWhatStandsAtThePath) {
    using platform::FileReadStatus;
    testsupport::TempDir dir;
    const std::string file = dir.path() + "\xB6\xFE file"; // not UTF-8
    ASSERT_TRUE(platform::writeFile(file, platform::toByteBuffer("content")));
    ASSERT_TRUE(platform::writeFile(dir.path() + "empty", {}));
    // Opening a pipe for reading normally waits for a writer. None exists here, so a reader that
    // opened it in the ordinary way would hang the test.
    ASSERT_EQ(::mkfifo((dir.path() + "pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string path;
        FileReadStatus status;
        std::string bytes;
    } cases[] = {
        {"regular file", file, FileReadStatus::Read, "content"},
        {"empty file", dir.path() + "empty", FileReadStatus::Read, ""},
        {"missing", dir.path() + "missing", FileReadStatus::NoSuchFile, ""},
        {"below a file", file + "/below", FileReadStatus::NoSuchFile, ""},
        {"named pipe", dir.path() + "pipe", FileReadStatus::NotARegularFile, ""},
        {"directory", dir.path(), FileReadStatus::NotARegularFile, ""},
        {"device", "/dev/zero", FileReadStatus::NotARegularFile, ""},
    };
    // A path below a regular file counts as missing, just like an absent name. An empty file is
    // still Read, so callers must look at the status and not at the byte count.
    for (const auto& c : cases) {
        const platform::FileRead read = platform::readRegularFile(c.path);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.bytes, platform::toByteBuffer(c.bytes)) << c.name;
    }
}
