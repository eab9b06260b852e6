#pragma once

#include "decoded_symbol.h"

#include <QByteArray>
#include <vector>

namespace decode {

// The symbols of one picture file, or the failure count of the grey picture (-3, -5).
struct PictureSymbols {
    int status = 0;
    std::vector<DecodedSymbol> symbols;
};

// Every QR Code symbol in the picture file's bytes, corners in pixels of the full-size picture.
// A large JPEG is first decoded at half size, which spares libjpeg part of its work and the
// decoder three quarters of the pixels, and searched with the first, fast pass, the version read
// there too; when that finds nothing, the full-size picture goes through every pass of findSymbols.
PictureSymbols findSymbolsInPicture(const QByteArray& bytes);

} // namespace decode
