// Sampling the displayed symbol into the module bitmap, the conversion check and the panel.
#include "pixel/pixel_keys.h"
#include "pixel_fixture.h"
#include "platform/cp936_text.h"

#include <string>

namespace {

const std::string symbolText = "https://example.com/sampling";

// The symbol's modules as pixels, one a module, without margin.
QImage modulesOf(const std::string& text, int version) {
    // At one pixel a module and no quiet zone the image side equals the module count, so version 3
    // gives 29 by 29.
    testsupport::SymbolRecipe recipe{text};
    recipe.version = version;
    recipe.moduleSize = 1;
    recipe.quietZone = 0;
    return testsupport::renderSymbol(recipe);
}

class ModuleSamplingTest : public PixelEditionTest {
  protected:
    // A version 3 symbol taken in with trimming on and located at 29 modules.
    void importSymbol() {
        openWindow();
        importThroughDialog(writeSymbolFile("code.png", symbolText, 3, 12));
        ASSERT_EQ(m_view.moduleCount, "29");
        // Drops what the intake recorded, so that a test sees the export's pauses and messages
        // alone.
        m_pauses.clear();
        m_view.messages.clear();
    }

    // Whether the module bitmap shows the symbol's modules inside a white margin.
    void expectModuleBitmapOf(const QImage& modules) {
        const int n = modules.width();
        // For 29 modules the bitmap is 31 wide, with one white pixel on each side. A failed ASSERT
        // leaves only this helper, and the calling test runs on.
        ASSERT_EQ(m_view.canvas2.width(), n + 2);
        ASSERT_EQ(m_view.canvas2.height(), n + 2);
        for (int y = 0; y < n + 2; ++y)
            for (int x = 0; x < n + 2; ++x) {
                const bool inside = x >= 1 && y >= 1 && x <= n && y <= n;
                // The test of inside must come first: it keeps the margin from reading modules at
                // -1 or n.
                const bool dark = inside && qGray(modules.pixel(x - 1, y - 1)) < 128;
                ASSERT_EQ(m_view.canvas2.pixel(x, y), dark ? 0x000000u : 0xFFFFFFu)
                    << "pixel " << x << ", " << y;
            }
    }
};

TEST_F(ModuleSamplingTest, TrimmedExportSamplesTheModulesAndPassesItsCheck) {
    importSymbol();
    m_edition.ExportVectorFile();
    expectModuleBitmapOf(modulesOf(symbolText, 3));
    EXPECT_EQ(m_pauses, (std::vector<int>{100, 100, 50, 50}));
    EXPECT_TRUE(m_view.exportPanelVisible);
    EXPECT_EQ(m_view.confirmEnabled, true);
    EXPECT_TRUE(m_view.messages.empty());
    EXPECT_EQ(m_view.data, symbolText);
    // 画板1 shows the capture over the picture box.
    EXPECT_TRUE(m_view.canvas1.isVisible());
    EXPECT_EQ(m_view.canvas1.width(), 290);
    // Left, top, right and bottom: 360 - 70 and 405 - 115 both give the 290 pixels of 29 modules.
    EXPECT_EQ(m_view.captureRectangles.back(), (std::array<int, 4>{70, 115, 360, 405}));
}

TEST_F(ModuleSamplingTest, EditedDataTextFailsTheCheck) {
    importSymbol();
    // The check compares the converted symbol's text with this one, so an edit alone is enough to
    // fail it, and the edit must stay in the box.
    m_view.data = symbolText + "?edited";
    m_edition.ExportVectorFile();
    EXPECT_EQ(m_view.messages,
              (std::vector<RecordedMessage>{{"转换错误，转换后的信息和转换前的信息不一致！", 0, "提示"}}));
    EXPECT_EQ(m_view.confirmEnabled, false);
    EXPECT_TRUE(m_view.exportPanelVisible);
    EXPECT_EQ(m_view.data, symbolText + "?edited");
}

TEST_F(ModuleSamplingTest, ExportWithoutTrimmingWritesTheNoticeAndEnablesConfirm) {
    importSymbol();
    // Makes the first export fail its check, so that the enabled confirm button further down must
    // come from the untrimmed export.
    m_view.data = "changed";
    m_edition.ExportVectorFile();
    ASSERT_EQ(m_view.confirmEnabled, false);
    m_edition.CancelExportPanel();
    m_view.trimChecked = false;
    m_view.messages.clear();
    m_edition.ExportVectorFile();
    // The notice reaches the box as code page 936 bytes, while the literal here is UTF-8.
    EXPECT_EQ(platform::cp936ToUtf8(m_view.data),
              "不自动切白边模式下将不会核对转换后的结果是否正确，不管是不是二维码都将以像素模式转换。");
    EXPECT_EQ(m_view.confirmEnabled, true);
    EXPECT_TRUE(m_view.messages.empty());
    expectModuleBitmapOf(modulesOf(symbolText, 3));
}

TEST_F(ModuleSamplingTest, TrimmedExportOfAnUntrimmedIntakeFailsItsCheck) {
    openWindow();
    m_view.trimChecked = false;
    testsupport::SymbolRecipe recipe{symbolText};
    recipe.version = 3;
    recipe.moduleSize = 12;
    // Without a quiet zone the finders already lie at the corners, so the count is found though
    // nothing is trimmed.
    recipe.quietZone = 0;
    importThroughDialog(writePicture("bare.png", testsupport::renderSymbol(recipe)));
    ASSERT_EQ(m_view.moduleCount, "29");
    m_view.trimChecked = true;
    m_edition.ExportVectorFile();
    expectModuleBitmapOf(modulesOf(symbolText, 3));
    EXPECT_EQ(m_view.confirmEnabled, false) << "编辑框2 still holds the form's text";
    EXPECT_EQ(m_view.messages.size(), 1u);
}

TEST_F(ModuleSamplingTest, SecondExportAfterCancelGivesTheSameBitmapAndResult) {
    importSymbol();
    m_edition.ExportVectorFile();
    const QImage first = m_view.canvas2.image();
    m_edition.CancelExportPanel();
    EXPECT_FALSE(m_view.exportPanelVisible);
    EXPECT_TRUE(m_view.canvas1.isVisible()) << "cancel leaves the capture shown";
    m_edition.ExportVectorFile();
    EXPECT_EQ(m_view.canvas2.image(), first);
    EXPECT_EQ(m_view.confirmEnabled, true);
    EXPECT_TRUE(m_view.messages.empty());
}

TEST_F(ModuleSamplingTest, CountThatIsNoNumberGivesATwoByTwoWhiteBitmap) {
    importSymbol();
    for (const char* text : {"abc", "", "-3"}) {
        // The export reads the text as it stands, with no clamp to 12. "abc" and "" count as 0 and
        // give 0 + 2 = 2 pixels; "-3" gives -3 + 2 = -1, which ends as an empty bitmap.
        m_view.moduleCount = text;
        m_view.messages.clear();
        m_edition.ExportVectorFile();
        const int side = std::string(text) == "-3" ? 0 : 2;
        EXPECT_EQ(m_view.canvas2.width(), side) << text;
        EXPECT_EQ(m_view.confirmEnabled, false) << text;
        EXPECT_EQ(m_view.messages.size(), 1u) << text;
        m_edition.CancelExportPanel();
    }
}

TEST_F(ModuleSamplingTest, HugeCountDoesNotHang) {
    importSymbol();
    // The count goes to the export unclamped, as 1000000000; the test asks that the call returns
    // and leaves confirm disabled.
    m_view.moduleCount = "1e9";
    m_edition.ExportVectorFile();
    EXPECT_EQ(m_view.confirmEnabled, false);
}

TEST_F(PixelEditionTest, CtrlASelectsAllOfTheDataText) {
    openWindow();
    // Three characters of two bytes and five single bytes make 11, the end of the selection
    // expected below. The space also ends the escape \xEB, which would swallow a hex digit placed
    // there.
    m_view.data = "\xB6\xFE\xCE\xAC\xC2\xEB data"; // code page 936 bytes: 10 in all
    m_edition.OnDataTextKey('A', 3);
    EXPECT_EQ(m_view.selection, (std::pair<int, int>{-1, -1})) << "Ctrl+Shift+A";
    m_edition.OnDataTextKey('B', pixel::ctrlAlone);
    EXPECT_EQ(m_view.selection, (std::pair<int, int>{-1, -1}));
    m_edition.OnDataTextKey(pixel::letterAKey, pixel::ctrlAlone);
    EXPECT_EQ(m_view.selection, (std::pair<int, int>{0, 11}));
}

} // namespace
