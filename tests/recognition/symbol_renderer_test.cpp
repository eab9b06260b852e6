/*
 * Tests the path from symbol parameters to a finished picture or PDF, and the report template that
 * the renderer writes for the engine. Symbols are rendered into a temporary data directory and
 * read back with the decoder package, so text, level and version are compared with what was asked
 * for. After a render the directory listing is checked, because the template must not stay behind
 * whether the render worked or not. Further tests take away the engine or the place for the
 * template, and expect no output and no leftovers.
 */
#include "recognition/symbol_renderer.h"

#include "build_paths.h"
#include "platform/cp936_text.h"
#include "platform/file_io.h"
#include "recognition/decoder_package.h"
#include "recognition/report_template.h"
#include "temp_dir.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace recognition {
namespace {

// The first symbol that the decoder package reads in a picture file.
struct Decoded {
    // The defaults of -1 are not valid indexes, so a failed decode cannot pass for level 0 or for
    // an automatic version.
    std::int32_t status = -1;
    std::string text; // code page 936
    std::int32_t level = -1;
    std::int32_t version = -1;
};

Decoded decodeFirst(const std::string& path) {
    std::vector<std::string> texts;
    std::vector<std::int32_t> levels, versions, x0, y0, x1, y1, x2, y2, x3, y3;
    std::int32_t count = 0;
    Decoded decoded;
    decoded.status = tavok::开始解码二维码(path, texts, levels, versions, count, x0, y0, x1, y1, x3, y3, x2, y2);
    // The lists are read only on status 0; having no symbol is a status of its own, so index 0
    // exists here.
    if (decoded.status == 0) {
        decoded.text = texts[0];
        decoded.level = levels[0];
        decoded.version = versions[0];
    }
    return decoded;
}

class SymbolRendering : public ::testing::Test {
protected:
    void SetUp() override { tavok::setDecodeLibraryDirectory(m_data.path()); }

    std::vector<std::string> entriesBesides(std::initializer_list<std::string> more) const {
        std::vector<std::string> names{"tavok.dll"};
        names.insert(names.end(), more);
        // Comparing vectors depends on order, so the expected names are sorted.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Has to be declared before m_renderer, whose initialiser already asks it for the path.
    testsupport::DataDir m_data;
    SymbolRenderer m_renderer{m_data.path(), testsupport::binaryDirectory};
};

TEST(ReportTemplate, isThe543BytesOfCrLfLinesWithTheirIndents) {
    const platform::ByteBuffer& bytes = reportTemplate();
    const std::string text(bytes.begin(), bytes.end());
    ASSERT_EQ(text.size(), 543u);
    EXPECT_TRUE(text.ends_with("\r\nEnd\r\n"));
    // Number of leading tabs for each of the 38 lines.
    const int tabs[] = {0, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1,
                        2, 3, 3, 3, 3, 3, 3, 3, 4, 5, 4, 3, 3, 3, 3, 3, 2, 1, 0};
    std::size_t start = 0;
    for (int line = 0; line < 38; ++line) {
        SCOPED_TRACE("line " + std::to_string(line + 1));
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string content = text.substr(start, end - start);
        // The index of the first character that is no tab equals the number of tabs before it.
        EXPECT_EQ(content.find_first_not_of('\t'), static_cast<std::size_t>(tabs[line]));
        // Catches a lone CR or LF inside a line, which the search for the pair would pass over.
        EXPECT_EQ(content.find_first_of("\r\n"), std::string::npos);
        EXPECT_NE(content.at(static_cast<std::size_t>(tabs[line])), ' ');
        start = end + 2;
    }
    // The 38 lines use up the whole text, so nothing follows the last line end.
    EXPECT_EQ(start, text.size());
    // The 6 skips "Name='". The font name is two characters of two bytes each in code page 936,
    // and the last check shows that these 4 are the only bytes outside ASCII.
    EXPECT_EQ(text.substr(text.find("Name='") + 6, 5), "\xCB\xCE\xCC\xE5'");
    EXPECT_EQ(platform::cp936ToUtf8(text.substr(text.find("Name='") + 6, 4)), std::optional<std::string>("宋体"));
    EXPECT_EQ(std::count_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }), 4);
}

// The list indexes reach the symbol: level index 0..3 as L..H, the version as asked, the data
// text as the same code page 936 characters.
TEST_F(SymbolRendering, pictureAndPdfCarryTheParameters) {
    // dataText is expected in code page 936, and decodeFirst returns the same encoding, so the two
    // can be compared byte by byte.
    const std::string chinese = platform::utf8ToCp936UntilUnmappable("二维码数据 ABC");
    const struct {
        const char* name;
        SymbolParameters symbol;
        PictureKind kind;
        int dpi; // 0: PDF
    } rows[] = {
        {"L version 1 jpeg 72", {"BELLORN", 0, 1, 1}, PictureKind::Jpeg, 72},
        {"H version 40 jpeg 72", {"BELLORN", 3, 40, 8}, PictureKind::Jpeg, 72},
        {"M version 10 tiff 350", {"0123456789", 1, 10, 0}, PictureKind::Tiff, 350},
        {"Q automatic jpeg 350", {chinese, 2, 0, 5}, PictureKind::Jpeg, 350},
        {"H version 7 pdf", {chinese, 3, 7, 3}, PictureKind::Jpeg, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string path = m_data.path() + "render";
        if (row.dpi == 0) {
            m_renderer.RenderSymbolToPdf(row.symbol, path + ".pdf");
            // The decoder reads pictures, so the PDF page is first drawn at 150 dpi. With
            // -singlefile the output is named path plus ".png", without a page number.
            ASSERT_EQ(std::system(("pdftoppm -r 150 -png -singlefile '" + path + ".pdf' '" + path + "'").c_str()), 0);
            platform::deleteFile(path + ".pdf");
            path += ".png";
        } else {
            // The path has no ending here, so the format can only come from row.kind.
            m_renderer.RenderSymbolToPicture(row.symbol, row.kind, path, row.dpi);
        }
        const Decoded decoded = decodeFirst(path);
        ASSERT_EQ(decoded.status, 0);
        EXPECT_EQ(decoded.text, row.symbol.dataText);
        EXPECT_EQ(decoded.level, row.symbol.levelIndex);
        if (row.symbol.versionIndex != 0) {
            EXPECT_EQ(decoded.version, row.symbol.versionIndex);
        }
        platform::deleteFile(path);
        // With the output deleted, only the library may remain, which shows that the template is
        // gone too.
        EXPECT_EQ(m_data.entries(), entriesBesides({}));
    }
}

// Each mask index draws its own symbol; index 0 draws the one the engine chooses itself.
TEST_F(SymbolRendering, maskIndexReachesTheSymbol) {
    std::vector<QImage> pictures;
    for (int mask = 0; mask <= 8; ++mask) {
        const std::string path = m_data.path() + "mask" + std::to_string(mask) + ".tif";
        // Text, level and version are the same in each round, so a difference between two pictures
        // comes from the mask. The picture for mask n lands at index n.
        m_renderer.RenderSymbolToPicture({"MASKS", 1, 2, mask}, PictureKind::Tiff, path, 72);
        pictures.emplace_back(QString::fromStdString(path));
        ASSERT_FALSE(pictures.back().isNull());
    }
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b)
            EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
    // Masks 1 to 8 differ from each other, so the engine's own choice can equal one of them at
    // most; exactly one match proves that index 0 is a real mask choice.
    EXPECT_EQ(std::count(pictures.begin() + 1, pictures.end(), pictures[0]), 1);
}

// Whatever the render's outcome, the template is gone afterwards and nothing else is left.
TEST_F(SymbolRendering, templateIsGoneAfterEveryRender) {
    // Each failing row stops the render for its own reason: 1274 bytes are one more than level H
    // can hold in the largest symbol, 0x20 cannot follow the lead byte 0x81 in code page 936, and
    // level index -1 means no selection.
    const struct {
        const char* name;
        SymbolParameters symbol;
        std::string path;
        bool written;
    } rows[] = {
        {"jpeg", {"DATA", 0, 0, 0}, "out.jpg", true},
        {"empty text", {"", 0, 0, 0}, "out.jpg", false},
        {"too long for H", {std::string(1274, 'a'), 3, 0, 0}, "out.jpg", false},
        {"not code page 936", {"\x81\x20\xff", 0, 0, 0}, "out.jpg", false},
        {"no level chosen", {"DATA", -1, 0, 0}, "out.jpg", false},
        {"missing output directory", {"DATA", 0, 0, 0}, "absent/out.jpg", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // An old file under the template's name must be replaced before the engine loads it, or
        // the first row would give no picture, and it must be gone afterwards.
        platform::writeFile(m_data.path() + "TAV.grf", platform::toByteBuffer("stale, not a template"));
        m_renderer.RenderSymbolToPicture(row.symbol, PictureKind::Jpeg, m_data.path() + row.path, 72);
        EXPECT_EQ(platform::pathExists(m_data.path() + row.path), row.written);
        platform::deleteFile(m_data.path() + row.path);
        EXPECT_EQ(m_data.entries(), entriesBesides({}));
    }
    platform::writeFile(m_data.path() + "TAV.grf", platform::toByteBuffer("stale"));
    m_renderer.RenderSymbolToPdf({"", 0, 0, 0}, m_data.path() + "out.pdf");
    EXPECT_EQ(m_data.entries(), entriesBesides({}));
}

// Without the engine every render only writes and deletes the template.
TEST_F(SymbolRendering, missingEngineRendersNothing) {
    testsupport::TempDir noEngine;
    SymbolRenderer renderer(m_data.path(), noEngine.path() + "none");
    // The second round shows that a renderer whose engine failed to load once still cleans up in
    // the same way.
    for (int round = 0; round < 2; ++round) {
        platform::writeFile(m_data.path() + "TAV.grf", platform::toByteBuffer("stale"));
        renderer.RenderSymbolToPicture({"DATA", 0, 0, 0}, PictureKind::Jpeg, m_data.path() + "out.jpg", 72);
        renderer.RenderSymbolToPdf({"DATA", 0, 0, 0}, m_data.path() + "out.pdf");
        EXPECT_EQ(m_data.entries(), entriesBesides({}));
    }
}

// An engine that was missing, or not a library, at the first render is used once it is in place.
TEST_F(SymbolRendering, anEngineCopiedInLaterIsUsed) {
    const platform::ByteBuffer engine = platform::readFile(std::string(testsupport::binaryDirectory) + "/gregn6.dll");
    ASSERT_FALSE(engine.empty());
    // Both rounds use one renderer before and after the engine arrives, so a failed load must not
    // be remembered.
    for (const bool brokenFirst : {false, true}) {
        SCOPED_TRACE(brokenFirst ? "not a library at first" : "missing at first");
        testsupport::TempDir engineDirectory;
        const std::string enginePath = engineDirectory.path() + "gregn6.dll";
        if (brokenFirst)
            platform::writeFile(enginePath, platform::toByteBuffer("not a library"));
        // TempDir's path ends with a separator, while the engine directory is passed without one,
        // as binaryDirectory is.
        SymbolRenderer renderer(m_data.path(), engineDirectory.path().substr(0, engineDirectory.path().size() - 1));
        const std::string picture = m_data.path() + "out.jpg";
        renderer.RenderSymbolToPicture({"DATA", 0, 0, 0}, PictureKind::Jpeg, picture, 72);
        EXPECT_FALSE(platform::pathExists(picture));
        // Removing the broken file first means that the engine arrives as a new file instead of
        // being written over the old one.
        platform::deleteFile(enginePath);
        ASSERT_TRUE(platform::writeFile(enginePath, engine));
        renderer.RenderSymbolToPicture({"DATA", 0, 0, 0}, PictureKind::Jpeg, picture, 72);
        EXPECT_EQ(decodeFirst(picture).text, "DATA");
        platform::deleteFile(picture);
    }
}

// A data directory that cannot hold the template leaves the engine without a template: no
// picture, no crash.
TEST_F(SymbolRendering, unwritableDataDirectoryRendersNothing) {
    // The directory does not exist, so the template cannot be written. The output goes to one that
    // does exist, so a missing picture is due to the template alone.
    SymbolRenderer renderer(m_data.path() + "absent/", testsupport::binaryDirectory);
    renderer.RenderSymbolToPicture({"DATA", 0, 0, 0}, PictureKind::Jpeg, m_data.path() + "out.jpg", 72);
    renderer.RenderSymbolToPdf({"DATA", 0, 0, 0}, m_data.path() + "out.pdf");
    EXPECT_EQ(m_data.entries(), entriesBesides({}));
}

} // namespace
} // namespace recognition
