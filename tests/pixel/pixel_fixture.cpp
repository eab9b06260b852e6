/*
 * Builds the fixture that drives a PixelEdition against a recording view, with waiting and screen
 * capture replaced by callbacks. Pauses are noted and not waited for, and a capture saves m_screen
 * to the requested path. Tests open the window, write their pictures into m_files and import them
 * from there. TearDown then looks for working files left behind.
 */
#include "pixel_fixture.h"

#include "platform/file_io.h"
#include "recognition/decoder_package.h"

#include <numeric>

std::string withoutTrailingSlash(const std::string& directory) {
    return directory.empty() || directory.back() != '/' ? directory
                                                        : directory.substr(0, directory.size() - 1);
}

PixelEditionTest::PixelEditionTest()
    : m_edition(
          m_view, m_globals,
          pixel::PixelSettings{withoutTrailingSlash(m_executable.path()), m_data.path(), "maker.example",
                               "http://www.example.com/"},
          [this](int milliseconds) {
              m_pauses.push_back(milliseconds);
              // A test may set this hook to change state in the middle of an import or export.
              if (m_duringPause)
                  m_duringPause();
          },
          [this](const std::string& path) {
              m_capturePaths.push_back(path);
              // A null m_screen stands for a failed capture and writes no file.
              return !m_screen.isNull() && testsupport::savePicture(m_screen, path);
          }) {}

void PixelEditionTest::TearDown() {
    EXPECT_EQ(m_executable.entries(), std::vector<std::string>{}) << "a working file was left behind";
    // The comparison is exact: tavok.dll must be there and nothing may lie beside it.
    EXPECT_EQ(m_data.entries(), std::vector<std::string>{"tavok.dll"});
}

void PixelEditionTest::openWindow() {
    m_edition.OnPixelWindowCreated();
}

void PixelEditionTest::openLargeWindow() {
    openWindow();
    m_view.largeChecked = true;
    m_edition.ToggleLargeWindow();
}

std::string PixelEditionTest::writeSymbolFile(const std::string& name, const std::string& text, int version,
                                              int pixelsPerModule) {
    testsupport::SymbolRecipe recipe{text};
    recipe.version = version;
    recipe.moduleSize = pixelsPerModule;
    return writePicture(name, testsupport::renderSymbol(recipe));
}

std::string PixelEditionTest::writePicture(const std::string& name, const QImage& picture) {
    const std::string path = m_files.path() + name;
    EXPECT_TRUE(testsupport::savePicture(picture, path)) << path;
    return path;
}

std::string PixelEditionTest::writeBytes(const std::string& name, const std::string& bytes) {
    const std::string path = m_files.path() + name;
    EXPECT_TRUE(platform::writeFile(path, platform::toByteBuffer(bytes)));
    return path;
}

void PixelEditionTest::importThroughDialog(const std::string& path) {
    // The answer must be queued before the import, which opens the dialog at once.
    m_view.openAnswers.push_back(path);
    m_edition.PixelImportPicture();
}

int PixelEditionTest::pausedMilliseconds() const {
    return std::accumulate(m_pauses.begin(), m_pauses.end(), 0);
}
