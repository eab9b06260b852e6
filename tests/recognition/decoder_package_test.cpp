/*
 * Checks how the decode package turns the results of its library into statuses and output arrays.
 * A scripted library takes the place of the real one: a test writes a small text script, passes
 * its path as the picture, and the library returns the counts, points and data named there. A
 * counter inside that library shows whether results were freed. The last two tests cover
 * directories from which no library can be used.
 */
#include "platform/file_io.h"
#include "recognition/decoder_package.h"
#include "temp_dir.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// Everything one call of the package hands back, in the order of its parameters.
struct DecodeOutputs {
    std::vector<std::string> dataTexts;
    std::vector<std::int32_t> levels, versions, point0X, point0Y, point1X, point1Y, point3X, point3Y, point2X,
        point2Y;
    // A start value that no script here produces, so a test can tell whether the package wrote to
    // it.
    std::int32_t symbolCount = -99;
};

std::int32_t decode(const std::string& path, DecodeOutputs& out) {
    return tavok::开始解码二维码(path, out.dataTexts, out.levels, out.versions, out.symbolCount, out.point0X,
                                out.point0Y, out.point1X, out.point1Y, out.point3X, out.point3Y, out.point2X,
                                out.point2Y);
}

// Runs the package over the scripted decode library, which returns what the script says.
class ScriptedDecode : public ::testing::Test {
protected:
    // The directory is a setting that outlasts a single call, and other tests change it, so it is
    // set again before each test of this fixture.
    void SetUp() override { tavok::setDecodeLibraryDirectory(FAKE_DECODE_LIBRARY_DIR); }

    // Each call overwrites the same file, so a script has to be decoded before the next one is
    // written.
    std::string script(const std::string& text) {
        const std::string path = m_dir.path() + "script.jpg";
        platform::writeFile(path, platform::toByteBuffer(text));
        return path;
    }

    static int freeCalls() {
        // Opening a library that is already loaded returns the same instance with one more
        // reference, so the counter read here is the one the package's calls have raised. The
        // dlclose below gives that reference back. Two readings can be compared only while the
        // library stays loaded between them.
        void* handle = ::dlopen(FAKE_DECODE_LIBRARY_DIR "tavok.dll", RTLD_NOW);
        auto count = reinterpret_cast<int (*)()>(::dlsym(handle, "FakeFreeCalls"));
        const int calls = count();
        ::dlclose(handle);
        return calls;
    }

    testsupport::TempDir m_dir;
};

} // namespace

TEST_F(ScriptedDecode, CountsMapToTheStatusTableAndFailuresTouchNoOutput) {
    struct Case {
        const char* name;
        int count;
        std::int32_t status;
    } cases[] = {
        {"no symbol", 0, 1},     {"file not found", -1, 2}, {"read error", -2, 3},    {"picture error", -3, 4},
        {"file in use", -4, 5},  {"out of memory", -5, 6},  {"unknown -6", -6, 7},    {"unknown -100", -100, 7},
    };
    // From 0 down to -6 the status is 1 minus the count, so -3 gives 4; anything lower stays at 7,
    // as -100 shows.
    for (const Case& c : cases) {
        DecodeOutputs out;
        // A value placed beforehand shows that a failure neither clears nor extends the caller's
        // arrays.
        out.levels = {42};
        const int freesBefore = freeCalls();
        EXPECT_EQ(decode(script("count " + std::to_string(c.count) + "\n"), out), c.status) << c.name;
        EXPECT_EQ(out.symbolCount, -99) << c.name << ": symbolCount keeps the caller's value";
        EXPECT_EQ(out.levels, std::vector<std::int32_t>{42}) << c.name;
        EXPECT_TRUE(out.dataTexts.empty() && out.point0X.empty() && out.point2Y.empty()) << c.name;
        EXPECT_EQ(freeCalls(), freesBefore) << c.name << ": results are freed only after a success";
    }
}

TEST_F(ScriptedDecode, AppendsEverySymbolInLibraryOrderAndFreesOnce) {
    // A symbol line holds version, level, the x and y of points 0, 1, 2 and 3, and the data in
    // hex, where "-" stands for a null pointer. The first line therefore means version 7, level 2,
    // point 0 at (10,20) and the text "abc". The package's own parameters list point 3 before
    // point 2, so mixing up the two pairs would show in the checks below.
    const std::string path = script("count 2\n"
                                    "symbol 7 2 10 20 110 21 112 122 11 120 616263\n"
                                    "symbol 40 3 200 5 300 6 301 107 199 105 -\n");
    DecodeOutputs out;
    out.versions = {1};
    out.dataTexts = {"old"};
    const int freesBefore = freeCalls();
    ASSERT_EQ(decode(path, out), 0);
    // Two symbols still mean one free call, as the results are released together.
    EXPECT_EQ(freeCalls(), freesBefore + 1);
    EXPECT_EQ(out.symbolCount, 2);
    EXPECT_EQ(out.versions, (std::vector<std::int32_t>{1, 7, 40})) << "appended after what the array held";
    EXPECT_EQ(out.dataTexts, (std::vector<std::string>{"old", "abc", ""})) << "a null data pointer is empty";
    EXPECT_EQ(out.levels, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(out.point0X, (std::vector<std::int32_t>{10, 200}));
    EXPECT_EQ(out.point0Y, (std::vector<std::int32_t>{20, 5}));
    EXPECT_EQ(out.point1X, (std::vector<std::int32_t>{110, 300}));
    EXPECT_EQ(out.point1Y, (std::vector<std::int32_t>{21, 6}));
    EXPECT_EQ(out.point2X, (std::vector<std::int32_t>{112, 301})) << "P2 comes from the third buffer pair";
    EXPECT_EQ(out.point2Y, (std::vector<std::int32_t>{122, 107}));
    EXPECT_EQ(out.point3X, (std::vector<std::int32_t>{11, 199}));
    EXPECT_EQ(out.point3Y, (std::vector<std::int32_t>{120, 105}));
}

TEST_F(ScriptedDecode, OneVariableForTwoOutputsReceivesBothValuesOfEachSymbol) {
    const std::string path = script("count 2\n"
                                    "symbol 1 0 1 2 3 4 5 6 7 8 61\n"
                                    "symbol 1 0 11 12 13 14 15 16 17 18 62\n");
    DecodeOutputs out;
    std::vector<std::int32_t> point1;
    ASSERT_EQ(tavok::开始解码二维码(path, out.dataTexts, out.levels, out.versions, out.symbolCount, out.point0X,
                                   out.point0Y, point1, point1, out.point3X, out.point3Y, out.point2X, out.point2Y),
              0);
    // Both values of a symbol are appended before the next symbol is handled. Filling one output
    // completely before the other would give 3, 13, 4, 14 instead.
    EXPECT_EQ(point1, (std::vector<std::int32_t>{3, 4, 13, 14}));
}

TEST_F(ScriptedDecode, DataTextBecomesCodePage936EndingBeforeAnUnmappableCharacter) {
    struct Case {
        const char* name;
        const char* hex;
        std::string text;
    } cases[] = {
        {"abc", "616263", "abc"},
        {"gbk chinese", "e4b8ade69687", "\xD6\xD0\xCE\xC4"},
        {"emoji in the middle", "6162f09f98806364", "ab"},
        {"emoji first", "f09f98806364", ""},
        {"empty data", "", ""},
    };
    // Losing text is not a failure: the status stays 0 and the symbol keeps its entry, even when
    // nothing before the unmappable character is left. This keeps the texts in step with the other
    // arrays.
    for (const Case& c : cases) {
        DecodeOutputs out;
        ASSERT_EQ(decode(script(std::string("count 1\nsymbol 1 0 0 0 0 0 0 0 0 0 ") + c.hex + "\n"),
                         out),
                  0)
            << c.name;
        ASSERT_EQ(out.dataTexts.size(), 1u) << c.name;
        EXPECT_EQ(out.dataTexts[0], c.text) << c.name;
    }
}

TEST(DecoderPackage, MissingOrIncompleteDecodeLibraryGivesStatus7) {
    testsupport::TempDir empty;
    testsupport::TempDir broken;
    platform::writeFile(broken.path() + "tavok.dll", platform::toByteBuffer("not a library"));
    for (const testsupport::TempDir* dir : {&empty, &broken}) {
        tavok::setDecodeLibraryDirectory(dir->path());
        DecodeOutputs out;
        // The picture does not exist either, yet the result is 7 and not 2, because a missing
        // picture is reported by the library, which cannot be loaded here.
        EXPECT_EQ(decode(dir->path() + "any.jpg", out), 7) << dir->path();
        EXPECT_TRUE(out.versions.empty());
    }
}

// Only the library in the data directory is used, even when a library of that name could be
// found elsewhere (here: the scripted one, already loaded under the name "tavok.dll").
TEST(DecoderPackage, WithoutAnAbsoluteDirectoryNothingIsLoaded) {
    void* elsewhere = ::dlopen(FAKE_DECODE_LIBRARY_DIR "tavok.dll", RTLD_NOW);
    ASSERT_NE(elsewhere, nullptr);
    testsupport::TempDir dir;
    const std::string script = dir.path() + "script.jpg";
    platform::writeFile(script, platform::toByteBuffer("count 0\n")); // status 1 once loaded
    // With an empty directory, joining it to the file name would leave a bare library name, which
    // dlopen looks up by its own search rules. The other two would depend on the working
    // directory.
    for (const char* directory : {"", "relative/", "lib"}) {
        tavok::setDecodeLibraryDirectory(directory);
        DecodeOutputs out;
        // Had the scripted library been picked up, its count of 0 would give status 1, so 7 shows
        // that nothing was loaded.
        EXPECT_EQ(decode(script, out), 7) << '"' << directory << '"';
    }
    ::dlclose(elsewhere);
}
