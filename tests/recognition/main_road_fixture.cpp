/*
 * Sets up the main road for a test and reads pictures back with the decoder package. Sources go to
 * m_files, are imported through m_road, and the bytes that reach the view can be decoded by way of
 * a file in m_scratch. The data directory stays apart from both, since TearDown allows nothing in
 * it but the library.
 */
#include "main_road_fixture.h"

#include "build_paths.h"
#include "gif_writer.h"
#include "platform/file_io.h"
#include "platform/picture_format.h"
#include "recognition/decoder_package.h"
#include "symbol_fixtures.h"

#include <cstdint>

MainRoadTest::MainRoadTest()
    : m_road(m_view, m_data.path(), testsupport::binaryDirectory,
             [this](const std::string& path) { return m_capture(path); }) {
    // Points the direct decoder calls in decodeFile at the same library directory that the road
    // was given.
    tavok::setDecodeLibraryDirectory(m_data.path());
}

// Runs after each test, so a leftover working file fails even a test that never looks for one.
void MainRoadTest::TearDown() { EXPECT_EQ(m_data.entries(), std::vector<std::string>{"tavok.dll"}); }

std::optional<DecodedPicture> MainRoadTest::decode(const platform::ByteBuffer& encoded) {
    const std::string path = m_scratch.path() + "picture";
    if (encoded.empty() || !platform::writeFile(path, encoded))
        return std::nullopt;
    std::optional<DecodedPicture> decoded = decodeFile(path);
    platform::deleteFile(path);
    return decoded;
}

std::optional<DecodedPicture> MainRoadTest::decodeFile(const std::string& path) {
    std::vector<std::string> texts;
    std::vector<std::int32_t> levels, versions, x0, y0, x2, y2, others;
    std::int32_t count = 0;
    // The four coordinate lists that DecodedPicture has no room for all go into others. Only a
    // zero result lets the first entries be read.
    if (tavok::开始解码二维码(path, texts, levels, versions, count, x0, y0, others, others, others, others, x2, y2) != 0)
        return std::nullopt;
    return DecodedPicture{texts[0], levels[0], versions[0], x0[0], y0[0], x2[0], y2[0]};
}

std::string MainRoadTest::writePicture(const std::string& name, const QImage& picture) {
    const std::string path = m_files.path() + name;
    const bool saved = platform::endsWithIgnoringCase(name, ".gif") ? saveBlackAndWhiteGif(picture, path)
                                                                     : testsupport::savePicture(picture, path);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(saved) << path;
    return path;
}

std::string MainRoadTest::writeSymbolFile(const std::string& name, const std::string& utf8Text, int level,
                                          int version) {
    testsupport::SymbolRecipe recipe;
    recipe.data = utf8Text;
    recipe.level = level;
    recipe.version = version;
    return writePicture(name, testsupport::renderSymbol(recipe));
}

std::string MainRoadTest::writeBytes(const std::string& name, const std::string& bytes) {
    const std::string path = m_files.path() + name;
    EXPECT_TRUE(platform::writeFile(path, platform::toByteBuffer(bytes)));
    return path;
}

void MainRoadTest::importSymbol(const std::string& utf8Text, int level, int version) {
    m_road.ImportPicture(writeSymbolFile("symbol.png", utf8Text, level, version));
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(m_view.messages.empty());
}

std::string dropText(const std::vector<std::string>& paths) {
    std::string text;
    // The separator stands between paths only: {"a", "b"} gives "a\r\nb", and no paths give "".
    for (std::size_t index = 0; index < paths.size(); ++index)
        text += (index == 0 ? "" : "\r\n") + paths[index];
    return text;
}
