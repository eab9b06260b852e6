// The check bitmap: the module bitmap enlarged twenty-fold into a 24-bit BMP.
#include "pixel/box_picture.h"
#include "pixel/check_bitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckBitmap, EveryModulePixelBecomesATwentyPixelBlock) {
    // Three by three: black on the diagonal, one grey pixel, white elsewhere.
    QImage modules(3, 3, QImage::Format_RGB32);
    modules.fill(Qt::white);
    for (int i = 0; i < 3; ++i)
        modules.setPixel(i, i, qRgb(0, 0, 0));
    modules.setPixel(2, 0, qRgb(10, 20, 30));
    const platform::ByteBuffer bmp = pixel::checkBitmapBmp(modules);
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[28], 24) << "24 bits a pixel";
    // 60 pixels of 3 bytes fill 180 bytes a row, a multiple of four already.
    EXPECT_EQ(bmp.size(), 54u + 60u * 180u);
    const QImage check = pixel::decodePicture(bmp);
    ASSERT_EQ(check.size(), QSize(60, 60));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(check.pixel(x, y), modules.pixel(x / 20, y / 20)) << x << ", " << y;
}

TEST(CheckBitmap, EmptyBitmapGivesNoBytes) {
    EXPECT_TRUE(pixel::checkBitmapBmp(QImage()).empty());
}

} // namespace
