/*
 * Runs the decode package on real picture files and checks the status, the symbol count and the
 * number of texts for each. The test first points the package at a data directory, then fills that
 * directory with rendered symbols, a blank page and damaged files, and finally decodes them by
 * path. The library directory has to be set before the first decode.
 */
#include "platform/file_io.h"
#include "recognition/decoder_package.h"
#include "symbol_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {

testsupport::SymbolRecipe symbolOf(const std::string& data) {
    testsupport::SymbolRecipe recipe;
    recipe.data = data;
    recipe.moduleSize = 5;
    return recipe;
}

struct Decoded {
    std::int32_t status = -1;
    std::int32_t symbolCount = 0;
    std::vector<std::string> dataTexts;
};

Decoded decode(const std::string& path) {
    Decoded result;
    std::vector<std::int32_t> levels, versions, p0x, p0y, p1, p3x, p3y, p2x, p2y;
    // The same vector stands in for both coordinates of point 1, since this test looks only at the
    // status, the count and the texts.
    result.status = tavok::开始解码二维码(path, result.dataTexts, levels, versions, result.symbolCount, p0x, p0y, p1,
                                        p1, p3x, p3y, p2x, p2y);
    return result;
}

} // namespace

// Real picture files through the real decode library: every input ends in a status, never a crash.
TEST(DecoderPackageFiles, EveryInputEndsInItsStatus) {
    testsupport::DataDir dataDir;
    tavok::setDecodeLibraryDirectory(dataDir.path());
    const std::string dir = dataDir.path();

    const QImage one = testsupport::renderSymbol(symbolOf("\xE4\xB8\xAD\xE6\x96\x87 one"));
    const QImage two = testsupport::renderSymbol(symbolOf("two"));
    testsupport::savePicture(one, dir + "中文 名字 with blanks.png");
    testsupport::savePicture(testsupport::sideBySide(one, two, 40), dir + "pair.bmp");
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    testsupport::savePicture(blank, dir + "blank.tif");
    platform::writeFile(dir + "empty.jpg", {});
    platform::writeFile(dir + "text.png", platform::toByteBuffer("this is no picture\n"));
    testsupport::savePicture(one, dir + "whole.jpg", 90);
    platform::ByteBuffer truncated = platform::readFile(dir + "whole.jpg");
    // Keeps the first third of a real JPEG: the start of the file is intact while the image data
    // breaks off.
    truncated.resize(truncated.size() / 3);
    platform::writeFile(dir + "truncated.jpg", truncated);

    struct Case {
        const char* name;
        std::string file;
        std::int32_t status;
        std::int32_t symbolCount;
    } cases[] = {
        {"chinese path with blanks", "中文 名字 with blanks.png", 0, 1},
        {"two symbols", "pair.bmp", 0, 2},
        {"no symbol", "blank.tif", 1, 0},
        {"missing file", "missing.jpg", 2, 0},
        {"a directory", "", 4, 0},
        {"zero bytes", "empty.jpg", 4, 0},
        {"text named .png", "text.png", 4, 0},
    };
    // An empty file name leaves the directory path itself, which gives status 4, whereas a missing
    // file gives 2. The texts start out empty for each call, so their number must equal the symbol
    // count.
    for (const Case& c : cases) {
        const Decoded result = decode(dir + c.file);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.symbolCount, c.symbolCount) << c.name;
        EXPECT_EQ(result.dataTexts.size(), static_cast<std::size_t>(c.symbolCount)) << c.name;
    }
    // The symbol was rendered from UTF-8, three bytes for each Chinese character, and comes back
    // with two bytes for each.
    EXPECT_EQ(decode(dir + "中文 名字 with blanks.png").dataTexts.at(0), "\xD6\xD0\xCE\xC4 one")
        << "the data text comes back in code page 936";
    // Two results are accepted because it depends on the JPEG reader whether a broken file yields
    // a partial picture or an error.
    const Decoded cut = decode(dir + "truncated.jpg");
    EXPECT_TRUE(cut.status == 1 || cut.status == 4) << "a truncated JPEG: no symbol or a picture error, got "
                                                      << cut.status;
}
