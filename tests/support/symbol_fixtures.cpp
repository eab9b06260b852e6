/*
 * Makes test pictures of QR symbols and degrades them in controlled ways. renderSymbol turns a
 * recipe into segments, encodes them and paints the modules; the other functions take any picture
 * and return a new one, so calls can be chained, for example rotated, then blurred, then
 * jpegLossy. Pixel-wise changes go through mapped, which first converts to RGB32 so that each
 * pixel is one QRgb. Random effects draw from a generator seeded by the caller.
 */
#include "symbol_fixtures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <qrcodegen/qrcodegen.hpp>
#include <random>
#include <vector>

namespace testsupport {

namespace {

using qrcodegen::QrCode;
using qrcodegen::QrSegment;

std::vector<QrSegment> segmentsOf(const SymbolRecipe& recipe) {
    const std::vector<std::uint8_t> bytes(recipe.data.begin(), recipe.data.end());
    switch (recipe.encoding) {
    // The text is passed as a C string, so it ends at the first zero byte; the two byte encodings
    // keep such bytes.
    case SymbolEncoding::Text: return QrSegment::makeSegments(recipe.data.c_str());
    case SymbolEncoding::Bytes: return {QrSegment::makeBytes(bytes)};
    case SymbolEncoding::Utf8Eci: return {QrSegment::makeEci(26), QrSegment::makeBytes(bytes)};
    }
    return {};
}

QImage rgb32(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

// Replaces each pixel by the mean of its row neighbours within radius. The window is cut off at
// the picture's edges and n counts what is left: with radius 1, x = 0 averages two pixels and an
// inner x three, so borders do not darken.
QImage boxBlurRows(const QImage& picture, int radius) {
    QImage out(picture.size(), QImage::Format_RGB32);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int k = std::max(0, x - radius); k <= std::min(width - 1, x + radius); ++k, ++n) {
                r += qRed(in[k]);
                g += qGreen(in[k]);
                b += qBlue(in[k]);
            }
            line[x] = qRgb(r / n, g / n, b / n);
        }
    }
    return out;
}

// The matrix swaps x and y, turning columns into rows so that a row filter can work on them.
QImage transposed(const QImage& picture) { return picture.transformed(QTransform(0, 1, 1, 0, 0, 0)); }

QImage mapped(const QImage& picture, const std::function<QRgb(QRgb)>& map) {
    QImage out = rgb32(picture);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = map(line[x]);
    }
    return out;
}

} // namespace

QImage renderSymbol(const SymbolRecipe& recipe) {
    try {
        // Version 0 opens the whole range and the encoder takes the smallest that fits. A given
        // version is both minimum and maximum, so data too long for it throws instead of moving to
        // a larger symbol.
        const int version = recipe.version == 0 ? QrCode::MIN_VERSION : recipe.version;
        const int maxVersion = recipe.version == 0 ? QrCode::MAX_VERSION : recipe.version;
        // The final false stops the encoder from raising the error correction level when there is
        // room, so the symbol has exactly the level asked for.
        const QrCode code = QrCode::encodeSegments(segmentsOf(recipe), static_cast<QrCode::Ecc>(recipe.level),
                                                   version, maxVersion, recipe.mask, false);
        // The quiet zone counts on both sides: version 1 has 21 modules, so with the default
        // margin and module size the side is (21 + 2 * 4) * 4 = 116 pixels.
        const int side = (code.getSize() + 2 * recipe.quietZone) * recipe.moduleSize;
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        for (int y = 0; y < code.getSize(); ++y)
            for (int x = 0; x < code.getSize(); ++x)
                if (code.getModule(x, y))
                    painter.fillRect((x + recipe.quietZone) * recipe.moduleSize, (y + recipe.quietZone) * recipe.moduleSize,
                                     recipe.moduleSize, recipe.moduleSize, Qt::black);
        return picture;
    } catch (const qrcodegen::data_too_long&) {
        return {};
    }
}

QImage rotated(const QImage& picture, double degrees) {
    const QTransform turn = QTransform().rotate(degrees);
    // Turning about the origin moves parts to negative coordinates. A 100 x 50 picture turned by
    // 90 degrees covers x from -50 to 0, so the painter is shifted right by 50 to bring it into
    // the new image.
    const QRect bounds = turn.mapRect(QRect(QPoint(0, 0), picture.size()));
    QImage out(bounds.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-bounds.topLeft());
    // The true combines the turn with the shift already set; replacing it would lose the shift.
    painter.setTransform(turn, true);
    painter.drawImage(0, 0, picture);
    return out;
}

QImage skewed(const QImage& picture, double strength) {
    const double w = picture.width(), h = picture.height();
    const QPolygonF from({QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)});
    // With w = 200, h = 100 and strength 0.5 the corners go to (50, 15), (150, 0), (200, 100) and
    // (0, 85); the bottom right one stays fixed.
    const QPolygonF to({QPointF(w * strength * 0.5, h * strength * 0.3), QPointF(w * (1 - strength * 0.5), 0),
                        QPointF(w, h), QPointF(0, h * (1 - strength * 0.3))});
    QTransform transform;
    QTransform::quadToQuad(from, to, transform);
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
    painter.drawImage(0, 0, picture);
    return out;
}

QImage blurred(const QImage& picture, int radius) {
    QImage out = rgb32(picture);
    // Each pass blurs the rows, transposes, blurs the former columns and transposes back, so the
    // picture keeps its orientation and size.
    for (int pass = 0; pass < 3; ++pass)
        out = transposed(boxBlurRows(transposed(boxBlurRows(out, radius)), radius));
    return out;
}

QImage withNoise(const QImage& picture, int amplitude, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> shift(-amplitude, amplitude);
    return mapped(picture, [&](QRgb c) {
        // Clamping keeps a channel from wrapping round: 250 shifted by 10 gives 255.
        const auto channel = [&](int v) { return std::clamp(v + shift(random), 0, 255); };
        return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
    });
}

QImage jpegLossy(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    rgb32(picture).save(&buffer, "JPEG", quality);
    return rgb32(QImage::fromData(bytes, "JPEG"));
}

QImage lowContrast(const QImage& picture, int dark, int light) {
    return mapped(picture, [&](QRgb c) {
        // Multiplying before dividing keeps the integer scale precise: with dark 60 and light 180,
        // a value of 128 gives 60 + 120 * 128 / 255 = 120.
        const auto channel = [&](int v) { return dark + (light - dark) * v / 255; };
        return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
    });
}

QImage inverted(const QImage& picture) {
    QImage out = rgb32(picture);
    out.invertPixels();
    return out;
}

QImage placedInPhoto(const QImage& picture, int width, int height, int x, int y, unsigned seed) {
    std::mt19937 random(seed);
    QImage scene(width, height, QImage::Format_RGB32);
    QPainter painter(&scene);
    QLinearGradient shade(0, 0, width, height);
    shade.setColorAt(0, QColor(170, 150, 120));
    shade.setColorAt(1, QColor(90, 100, 115));
    painter.fillRect(scene.rect(), shade);
    std::uniform_int_distribution<int> along(0, std::max(width, height));
    std::uniform_int_distribution<int> tone(40, 220);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor(tone(random), tone(random), tone(random), 120));
        // Blotch sizes follow the longer side: in a 600 x 400 scene they run from 10 to 110
        // pixels.
        const int size = along(random) / 6 + 10;
        painter.drawEllipse(along(random) % width, along(random) % height, size, size);
    }
    // Drawn after the blotches so that none covers the symbol; the noise added below affects
    // symbol and ground alike.
    painter.drawImage(x, y, picture);
    // Painting has to end before the scene's pixels are read and converted.
    painter.end();
    return withNoise(scene, 6, seed);
}

QImage sideBySide(const QImage& left, const QImage& right, int gap) {
    // The taller picture sets the height; the space below the shorter one stays white.
    QImage out(left.width() + gap + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + gap, 0, right);
    return out;
}

QImage stacked(const QImage& top, const QImage& bottom, int gap) {
    QImage out(std::max(top.width(), bottom.width()), top.height() + gap + bottom.height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, top);
    painter.drawImage(0, top.height() + gap, bottom);
    return out;
}

bool savePicture(const QImage& picture, const std::string& path, int quality) {
    QImageWriter writer(QString::fromStdString(path));
    writer.setQuality(quality);
    return writer.write(rgb32(picture));
}

} // namespace testsupport
