/*
 * Drives the decode library through its index-based calls to pin down how long results live: a
 * decode fills a store, the getters read it and freeAllocateMemory empties it. The fixture saves
 * its pictures to a temporary folder before the test body runs, and the getters are used on the
 * thread that did the decode.
 */
#include "decode_library_client.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <barrier>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace testsupport;

QImage symbolOf(const std::string& text) { return renderSymbol({text, SymbolEncoding::Text, 1, 0, -1, 4, 4}); }

class ResultStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(savePicture(sideBySide(symbolOf("first"), symbolOf("second"), 40), m_dir.path() + "two.png"));
        ASSERT_TRUE(savePicture(symbolOf("alone"), m_dir.path() + "one.png"));
    }
    std::string path(const char* name) const { return m_dir.path() + name; }
    const testsupport::DecodeLibrary& m_library = testsupport::decodeLibrary();

private:
    TempDir m_dir;
};

TEST_F(ResultStore, IndexesOutsideTheResultsGiveNothing) {
    ASSERT_EQ(m_library.decodePictureFile(path("one.png").c_str()), 1);
    // The sevens are a marker: if points[0] is still 7 after the call, no position was written
    // there.
    int points[8] = {7, 7, 7, 7, 7, 7, 7, 7};
    // One result makes 0 the only valid index: -1 lies below the range, 1 just past its end and
    // 1000 far beyond.
    for (const int index : {-1, 1, 1000}) {
        EXPECT_EQ(m_library.getDecodeVersion(index), 0) << index;
        EXPECT_EQ(m_library.getDecodeLevel(index), 0) << index;
        EXPECT_EQ(m_library.getDecodeDataString(index), nullptr) << index;
        m_library.getSymbolePosition(index, points);
        EXPECT_EQ(points[0], 7) << index;
    }
    m_library.freeAllocateMemory();
}

TEST_F(ResultStore, FreeAllocateMemoryReleasesTheResults) {
    ASSERT_EQ(m_library.decodePictureFile(path("two.png").c_str()), 2);
    m_library.freeAllocateMemory();
    EXPECT_EQ(m_library.getDecodeDataString(0), nullptr);
    EXPECT_EQ(m_library.getDecodeVersion(1), 0);
    // A second release, with nothing left to free, has to be harmless too.
    m_library.freeAllocateMemory();
}

TEST_F(ResultStore, ANewDecodeReplacesTheLastResults) {
    ASSERT_EQ(m_library.decodePictureFile(path("two.png").c_str()), 2);
    ASSERT_EQ(m_library.decodePictureFile(path("one.png").c_str()), 1);
    EXPECT_STREQ(m_library.getDecodeDataString(0), "alone");
    // two.png had a result at index 1, so null here shows that nothing of the longer list is left
    // over.
    EXPECT_EQ(m_library.getDecodeDataString(1), nullptr);
    m_library.freeAllocateMemory();
}

TEST_F(ResultStore, EachThreadKeepsItsOwnResults) {
    // The barriers fix the order: both threads decode, the first reads and frees, and only then
    // does the second read. With one store for all threads, "alone" would be gone by that time.
    std::barrier bothDecoded(2);
    std::barrier firstFreed(2);
    std::string firstSeen, secondSeenAfterFree;
    int firstCount = 0, secondCount = 0;
    std::thread first([&] {
        firstCount = m_library.decodePictureFile(path("two.png").c_str());
        bothDecoded.arrive_and_wait();
        firstSeen = std::string(m_library.getDecodeDataString(0)) + "," + m_library.getDecodeDataString(1);
        m_library.freeAllocateMemory();
        firstFreed.arrive_and_wait();
    });
    std::thread second([&] {
        secondCount = m_library.decodePictureFile(path("one.png").c_str());
        bothDecoded.arrive_and_wait();
        firstFreed.arrive_and_wait();
        const char* text = m_library.getDecodeDataString(0);
        secondSeenAfterFree = text == nullptr ? "" : text;
        m_library.freeAllocateMemory();
    });
    first.join();
    second.join();

    EXPECT_EQ(firstCount, 2);
    EXPECT_EQ(secondCount, 1);
    EXPECT_EQ(firstSeen, "first,second");
    EXPECT_EQ(secondSeenAfterFree, "alone");
}

} // namespace
