#pragma once

#include <QImage>
#include <string>

namespace testsupport {

// How the data of a rendered symbol is put into segments.
enum class SymbolEncoding {
    Text,    // UTF-8 text; the encoder picks numeric, alphanumeric or byte segments
    Bytes,   // the data bytes as one byte segment, whatever they are
    Utf8Eci, // an ECI designator for UTF-8 (26), then the data bytes as one byte segment
};

struct SymbolRecipe {
    std::string data;                              // text or raw bytes, see encoding
    SymbolEncoding encoding = SymbolEncoding::Text;
    int level = 1;                                 // 0 L, 1 M, 2 Q, 3 H
    int version = 0;                               // 1..40 exactly; 0 the smallest that holds the data
    int mask = -1;                                 // 0..7; -1 the encoder's choice
    int moduleSize = 4;                            // pixels per module, 1..
    int quietZone = 4;                             // modules of light margin, 0..
};

// Black modules on white, Format_RGB32; a null image when the data does not fit the version.
QImage renderSymbol(const SymbolRecipe& recipe);

// Degradations of a picture; every one returns a new Format_RGB32 picture.

// Turned clockwise by degrees (any angle) about its centre, grown to hold all of it on white.
QImage rotated(const QImage& picture, double degrees);
// Seen in perspective: the top edge shrunk by strength (0..0.5) of the width, the left edge a little too.
QImage skewed(const QImage& picture, double strength);
// Softened by three box blurs of radius 1..10 pixels (close to a Gaussian).
QImage blurred(const QImage& picture, int radius);
// Every channel moved by a random amount of up to amplitude (0..255), repeatable by seed.
QImage withNoise(const QImage& picture, int amplitude, unsigned seed = 1);
// Through JPEG at quality 1..100 and back.
QImage jpegLossy(const QImage& picture, int quality);
// Black mapped to dark and white to light (0..255 each), the rest in between.
QImage lowContrast(const QImage& picture, int dark, int light);
// Dark and light exchanged.
QImage inverted(const QImage& picture);
// Set at (x, y) into a width x height photo-like scene: shaded ground, blotches and texture.
QImage placedInPhoto(const QImage& picture, int width, int height, int x, int y, unsigned seed = 1);
// The two pictures next to each other (left, right) or one above the other, gap pixels of white between.
QImage sideBySide(const QImage& left, const QImage& right, int gap);
QImage stacked(const QImage& top, const QImage& bottom, int gap);

// Saves by the path's ending (png, jpg, bmp, gif, tif); quality 1..100 for JPEG, -1 the default.
bool savePicture(const QImage& picture, const std::string& path, int quality = -1);

} // namespace testsupport
