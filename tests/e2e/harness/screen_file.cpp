/*
 * Loads the whole dump, decodes its header, turns down every pixel layout but one, and copies the
 * pixels row by row into a QImage. The header is checked before the image is made.
 */
#include "screen_file.h"

#include <QFile>
#include <QtEndian>
#include <array>

namespace e2e {
namespace {

// The dump's header: 25 big-endian 32-bit fields, followed by the window name.
enum HeaderField {
    HeaderSize, FileVersion, PixmapFormat, PixmapDepth, PixmapWidth, PixmapHeight, XOffset,
    ByteOrder, BitmapUnit, BitmapBitOrder, BitmapPad, BitsPerPixel, BytesPerLine, VisualClass,
    RedMask, GreenMask, BlueMask, BitsPerRgb, ColormapEntries, ColorCount, FieldCount = 25
};
constexpr quint32 zPixmap = 2;
constexpr quint32 lsbFirst = 0;
constexpr qsizetype colorEntrySize = 12;

} // namespace

QImage readScreenFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < FieldCount * 4)
        return {};
    std::array<quint32, FieldCount> header{};
    for (int i = 0; i < FieldCount; ++i)
        header[i] = qFromBigEndian<quint32>(bytes.constData() + 4 * i);

    const qint64 width = header[PixmapWidth];
    const qint64 height = header[PixmapHeight];
    const qint64 bytesPerLine = header[BytesPerLine];
    // The header size includes the window name, and the colour table lies between it and the
    // pixels. A header of 107 bytes with 256 colours puts the first pixel at 107 + 256 * 12 =
    // 3179.
    const qint64 pixelStart = qint64(header[HeaderSize]) + qint64(header[ColorCount]) * colorEntrySize;
    // A row may be longer than its pixels because of padding: a width of 100 needs at least 400
    // bytes per line, and more is accepted.
    if (header[FileVersion] != 7 || header[PixmapFormat] != zPixmap || header[BitsPerPixel] != 32
        || header[ByteOrder] != lsbFirst || width <= 0 || height <= 0 || bytesPerLine < 4 * width
        || header[RedMask] != 0xff0000u || header[GreenMask] != 0xff00u || header[BlueMask] != 0xffu
        || pixelStart + bytesPerLine * height > bytes.size())
        return {};

    // Little-endian 32-bit pixels with the red, green and blue masks of 0xRRGGBB are Qt's RGB32.
    QImage screen(int(width), int(height), QImage::Format_RGB32);
    const char* pixels = bytes.constData() + pixelStart;
    for (qint64 y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(screen.scanLine(int(y)));
        // Steps by the dump's own row length, so padding at the end of a row is skipped.
        const char* source = pixels + y * bytesPerLine;
        for (qint64 x = 0; x < width; ++x) {
            const quint32 pixel = qFromLittleEndian<quint32>(source + 4 * x);
            // Format_RGB32 wants 0xff in the top byte, whatever the dump holds there: 0x00123456
            // becomes 0xff123456.
            line[x] = 0xff000000u | (pixel & 0x00ffffffu);
        }
    }
    return screen;
}

} // namespace e2e
