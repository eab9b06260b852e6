/*
 * Checks that a shared library is accepted only when it is complete, by feeding the checker the
 * built library next to shortened and altered copies of it.
 */
#include "build_paths.h"
#include "platform/file_io.h"
#include "platform/shared_object_file.h"

#include <gtest/gtest.h>

// A library file is loaded only when every segment that dlopen maps lies inside it.
TEST(SharedObjectFile, OnlyAWholeLibraryOfThisMachineCounts) {
    const platform::ByteBuffer library = platform::readFile(testsupport::decodeLibraryFile);
    // The size floor keeps even the smallest cut from being empty: 0.00002 of 100001 bytes still
    // leaves 2.
    ASSERT_GT(library.size(), 100000u);
    const auto cut = [&](double fraction) {
        return platform::ByteBuffer(library.begin(), library.begin() + std::ptrdiff_t(double(library.size()) * fraction));
    };
    platform::ByteBuffer badMagic = library;
    badMagic[1] = 'X';
    platform::ByteBuffer hugeOffset = library;
    // In a 64-bit little-endian ELF header this field fills bytes 0x20 to 0x27. Setting its top
    // byte to 0x7F puts the offset near the largest signed 64-bit value, so a careless offset plus
    // size could overflow.
    hugeOffset[0x20] = 0xFF; // e_phoff far beyond the file
    hugeOffset[0x27] = 0x7F;
    const struct Case {
        const char* name;
        platform::ByteBuffer bytes;
        bool whole;
    } cases[] = {
        {"the built library", library, true},
        {"empty", {}, false},
        {"a text", platform::toByteBuffer("not a library"), false},
        {"the header alone", cut(0.00002), false},
        {"one percent", cut(0.01), false},
        {"half", cut(0.5), false},
        {"all but one byte", cut(1.0 - 1.0 / double(library.size())), false},
        {"no ELF magic", badMagic, false},
        {"program headers beyond the end", hugeOffset, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::isWholeSharedObject(c.bytes), c.whole) << c.name;
    EXPECT_TRUE(platform::isWholeSharedObjectFile(testsupport::decodeLibraryFile));
    // This device never reaches an end, so the check has to turn it down without trying to read it
    // whole.
    EXPECT_FALSE(platform::isWholeSharedObjectFile("/dev/zero"));
}
