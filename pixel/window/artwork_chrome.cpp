/*
 * Paints the window background and the two title bar button pictures in code, without image files.
 * Each public function makes a filled picture, opens a painter on it and lays translucent
 * gradients and plain shapes over the fill. The order of the calls matters, as later layers cover
 * or tint earlier ones.
 */
#include "pixel/window/artwork.h"
#include "pixel/window/window_colours.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pixelwindow {

namespace {

QImage blankPicture(int width, int height, QColor fill) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(fill);
    return picture;
}

// A soft light ground with a faint pattern of module squares fading out from the right.
void paintBackground(QPainter& painter, int size) {
    QLinearGradient ground(0, 0, 0, size);
    ground.setColorAt(0.0, QColor(0xF7, 0xF9, 0xFC));
    ground.setColorAt(1.0, QColor(0xE2, 0xE8, 0xF0));
    painter.fillRect(0, 0, size, size, ground);

    // At size 512 the glow is centred near (77, 102) and has faded to nothing about 410 pixels
    // from there.
    QRadialGradient glow(size * 0.15, size * 0.2, size * 0.8);
    glow.setColorAt(0.0, QColor(255, 255, 255, 150));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(0, 0, size, size, glow);

    constexpr int pitch = 16;
    for (int y = 0; y < size; y += pitch) {
        for (int x = 0; x < size; x += pitch) {
            // A fixed scatter, fading in toward the right and the bottom.
            const unsigned hash = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u;
            // The top three bits give 0 to 7 and only 0, 1 and 2 pass. The unsigned product wraps
            // by definition, so the same cells are chosen on every run.
            if ((hash >> 29) > 2)
                continue;
            const double weight = (double(x) / size) * (double(y) / size);
            // At x = y = 256 the weight is 0.25 and alpha 3; at the last cell, 496, alpha is 11.
            // Cells with a weight below 1/12 truncate to 0 and are skipped.
            const int alpha = static_cast<int>(12 * weight);
            if (alpha > 0)
                painter.fillRect(x + 3, y + 3, pitch - 6, pitch - 6, QColor(0x2B, 0x57, 0x97, alpha));
        }
    }
}

// The face of a title-bar button: its colour with a light sheen in the upper half.
void paintButtonFace(QPainter& painter, int width, int height, QColor face) {
    painter.fillRect(0, 0, width, height, face);
    QLinearGradient sheen(0, 0, 0, height);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 15));
    // A stop right after the one at 0.5 makes the sheen end in a visible edge at mid-height
    // instead of fading down to the bottom.
    sheen.setColorAt(0.51, QColor(255, 255, 255, 0));
    painter.fillRect(0, 0, width, height, sheen);
    painter.setPen(QColor(255, 255, 255, 40));
    painter.drawLine(0, 0, 0, height - 1);
}

} // namespace

QImage windowBackground() {
    constexpr int size = 512;
    QImage picture = blankPicture(size, size, Qt::white);
    QPainter painter(&picture);
    paintBackground(painter, size);
    return picture;
}

QImage minimiseButtonPicture() {
    QImage picture = blankPicture(28, 21, titleBarColour());
    QPainter painter(&picture);
    paintButtonFace(painter, 28, 21, titleBarColour());
    // The bar covers columns 9 to 18, which leaves nine free pixels on either side of the 28.
    painter.fillRect(9, 13, 10, 2, Qt::white);
    return picture;
}

QImage closeButtonPicture() {
    QImage picture = blankPicture(49, 21, closeButtonColour());
    QPainter painter(&picture);
    paintButtonFace(painter, 49, 21, closeButtonColour());
    painter.setRenderHint(QPainter::Antialiasing);
    QPen cross(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(cross);
    // Both strokes cross at (24.5, 10.5), the exact centre of the 49 x 21 picture.
    painter.drawLine(QPointF(20.5, 6.5), QPointF(28.5, 14.5));
    painter.drawLine(QPointF(28.5, 6.5), QPointF(20.5, 14.5));
    return picture;
}

} // namespace pixelwindow
