/*
 * Takes one degraded photo of a symbol through the open dialog, the preview and two exports,
 * decoding the pictures along the way to see that text and version survive. The exports rely on
 * the import before them, both for their content and for the proposed file name.
 */
#include "main_road_fixture.h"
#include "platform/file_io.h"
#include "symbol_fixtures.h"

namespace {

using recognition::ExportFormat;

// The whole road as a user walks it: a photo of a printed symbol, then both picture exports.
TEST_F(MainRoadTest, PhotoOfASymbolComesOutAsTheUserExpects) {
    testsupport::SymbolRecipe recipe{"https://example.com/\xE4\xB8\xAD\xE6\x96\x87?photo=1"};
    recipe.level = 2;
    recipe.version = 5;
    recipe.moduleSize = 8;
    // Applied from the inside out: render, skew, place, blur, add noise, then compress.
    const QImage photo = testsupport::jpegLossy(
        testsupport::withNoise(testsupport::blurred(testsupport::placedInPhoto(
                                                        testsupport::skewed(testsupport::renderSymbol(recipe), 0.02), 1600,
                                                        1200, 420, 260),
                                                    1),
                               12),
        80);
    // The frame is moved and the anchor updated before the import, since the balloon is expected
    // at the moved position.
    m_view.frame = {200, 100, 530, 390};
    m_road.UpdateBalloonAnchor();
    m_view.openAnswers = {writePicture("手机 照片.jpg", photo)};
    m_road.OpenPictureFile();

    // The same text in code page 936, where the two Chinese characters take two bytes each instead
    // of three.
    const std::string expectedText = "https://example.com/\xD6\xD0\xCE\xC4?photo=1";
    EXPECT_TRUE(m_view.messages.empty());
    EXPECT_EQ(m_view.data, expectedText);
    EXPECT_EQ(m_view.level, 2);
    EXPECT_EQ(m_view.version, 5);
    EXPECT_EQ(m_view.mask, 0);
    const std::optional<DecodedPicture> source = decode(m_view.sourcePicture);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->dataText, expectedText);
    const std::optional<DecodedPicture> preview = decode(m_view.previewPicture);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->dataText, expectedText);
    EXPECT_EQ(preview->version, 5);
    // Expected at (513, 159). Across: 200, a side border of (530 - 524) / 2 = 3, and the stepper's
    // centre 288 + 44 / 2 = 310. Down: 100, the frame's extra height 390 - 342 = 48 less the
    // bottom border 3, and the centre 3 + 22 / 2 = 14.
    EXPECT_EQ(m_view.balloons,
              (std::vector<RecordedBalloon>{{200 + 3 + 310, 100 + 48 - 3 + 14,
                                             "如果生成的二维码对不上，请自行调节这里，共有8种掩模让你选择。"}}));

    for (const ExportFormat format : {ExportFormat::Jpg, ExportFormat::Tif}) {
        m_view.checkExport(format);
        // The first click is cancelled just to learn the proposed name; the second one accepts it.
        m_view.saveAnswers = {std::nullopt};
        m_road.OnExportClicked();
        const std::string proposal = m_view.saveDialogs.back().startName;
        EXPECT_EQ(proposal, m_files.path() + (format == ExportFormat::Jpg ? "手机 照片.JPG" : "手机 照片.TIF"));
        m_view.saveAnswers = {proposal};
        m_road.OnExportClicked();
        const std::optional<DecodedPicture> exported = decodeFile(proposal);
        ASSERT_TRUE(exported) << proposal;
        EXPECT_EQ(exported->dataText, expectedText);
        EXPECT_EQ(exported->version, 5);
    }
    EXPECT_TRUE(m_view.messages.empty());
}

} // namespace
