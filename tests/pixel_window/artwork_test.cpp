/*
 * Checks the pictures that the pixel window shows: their exact sizes, a few telling pixels, and
 * that the sample symbol can be read. The tests share no state; the decoding one goes through a
 * temporary PNG, because decodeFile takes a path.
 */
#include "decode_library_client.h"
#include "pixel/window/artwork.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(Artwork, PicturesHaveTheSizesOfTheirControls) {
    EXPECT_EQ(pixelwindow::windowBackground().size(), QSize(512, 512));
    EXPECT_EQ(pixelwindow::minimiseButtonPicture().size(), QSize(28, 21));
    EXPECT_EQ(pixelwindow::closeButtonPicture().size(), QSize(49, 21));
    EXPECT_EQ(pixelwindow::squareModulesPreview().size(), QSize(120, 120));
    EXPECT_EQ(pixelwindow::roundModulesPreview().size(), QSize(120, 120));
}

TEST(Artwork, TheSampleSymbolIsA25ModuleSymbolThatDecodes) {
    const QImage sample = pixelwindow::sampleSymbolPicture();
    ASSERT_EQ(sample.size(), QSize(250, 250)); // ten pixels a module, no margin
    // A QR code needs a quiet zone of four modules: 4 × 10 = 40 pixels a side, so 250 + 80 = 330.
    QImage withMargin(330, 330, QImage::Format_RGB32);
    withMargin.fill(Qt::white);
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 250; ++x)
            withMargin.setPixel(x + 40, y + 40, sample.pixel(x, y));
    testsupport::TempDir folder;
    const std::string path = folder.path() + "sample.png";
    ASSERT_TRUE(withMargin.save(QString::fromStdString(path)));
    const testsupport::DecodeOutcome outcome = testsupport::decodeFile(path);
    ASSERT_EQ(outcome.count, 1);
    // Version 2 is the size with 25 modules a side.
    EXPECT_EQ(outcome.symbols[0].version, 2);
    EXPECT_EQ(outcome.symbols[0].text, "bellornTarnwell");
}

TEST(Artwork, ThePreviewsShowSquareAndRoundModules) {
    // The corner of the top-left finder: a module's corner is dark in the square preview only.
    const QImage square = pixelwindow::squareModulesPreview();
    const QImage round = pixelwindow::roundModulesPreview();
    EXPECT_EQ(square.pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(round.pixelColor(10, 10), QColor(Qt::white));
    // Dark further in, so the white corner comes from the rounding and not from an empty picture.
    EXPECT_EQ(round.pixelColor(15, 15), QColor(Qt::black));
}

} // namespace
