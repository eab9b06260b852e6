#pragma once

#include "pixel/pixel_canvas.h"

#include <QImage>

namespace pixel {

// A canvas held as a picture in memory, for a window to paint and for tests; changed() runs
// after every change of the pixels, the size or the visibility.
class CanvasImage : public PixelCanvas {
public:
    CanvasImage(int width, int height, bool visible);

    int width() const override;
    int height() const override;
    void setSize(int width, int height) override;
    bool isVisible() const override { return m_visible; }
    void setVisible(bool visible) override;
    void clear() override;
    void setBackgroundPicture(const platform::ByteBuffer& encoded) override;
    std::uint32_t pixel(int x, int y) const override;
    void setPixel(int x, int y, std::uint32_t colour) override;
    platform::ByteBuffer content() const override;

    // Format_RGB32.
    const QImage& image() const { return m_image; }

protected:
    virtual void changed() {}

private:
    QImage m_image;
    bool m_visible;
};

} // namespace pixel
