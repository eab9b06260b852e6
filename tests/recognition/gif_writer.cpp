/*
 * Builds a whole GIF in memory and writes it in one go. The pixels first become a list of one-byte
 * LZW codes; header, colour table and image descriptor are then laid down, and the codes follow in
 * length-prefixed blocks.
 */
#include "gif_writer.h"

#include <QColor>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

// These values hang together: codes start one bit wider than this size, so at 8 bits, the clear
// code is 1 << 7 = 128 and the end code is the next one.
constexpr std::uint8_t minimumCodeSize = 7;
constexpr std::uint8_t clearCode = 128;
constexpr std::uint8_t endCode = 129;
constexpr int literalsPerClear = 100; // table entries 130..229: the code width stays 8 bits

void putWord(std::vector<std::uint8_t>& out, int value) {
    // Low byte first, as GIF stores its words: 300 is 0x012c and goes out as 0x2c, 0x01.
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

} // namespace

bool saveBlackAndWhiteGif(const QImage& picture, const std::string& path) {
    std::vector<std::uint8_t> codes;
    // Starting at the limit puts a clear code before the very first pixel.
    int sinceClear = literalsPerClear;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (sinceClear == literalsPerClear) {
                codes.push_back(clearCode);
                sinceClear = 0;
            }
            codes.push_back(qGray(picture.pixel(x, y)) < 128 ? 1 : 0);
            ++sinceClear;
        }
    codes.push_back(endCode);

    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    putWord(out, picture.width());
    putWord(out, picture.height());
    out.insert(out.end(), {0x80, 0, 0});                   // a global table of two colours
    out.insert(out.end(), {255, 255, 255, 0, 0, 0});       // 0 white, 1 black
    out.push_back(0x2c);
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, picture.width());
    putWord(out, picture.height());
    out.push_back(0);
    out.push_back(minimumCodeSize);
    // A block's length has to fit in one byte: 600 codes go out as 255, 255 and 90.
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, codes.size() - at);
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), codes.begin() + static_cast<long>(at), codes.begin() + static_cast<long>(at + length));
    }
    // A block of length zero ends the picture data; 0x3b then ends the file.
    out.push_back(0);
    out.push_back(0x3b);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
