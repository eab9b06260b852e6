/*
 * Builds QR symbols that hold Japanese text in Kanji mode, and gives the Shift_JIS bytes behind
 * them. shiftJisBytes converts the text, appendKanji packs each byte pair into 13 bits, qrcodegen
 * places them after the lead-in segments, and picture draws the modules.
 */
#include "kanji_symbol.h"

#include <QStringEncoder>
#include <qrcodegen/qrcodegen.hpp>

namespace decodetest {

namespace {

using qrcodegen::BitBuffer;
using qrcodegen::QrCode;
using qrcodegen::QrSegment;

constexpr int moduleSize = 4;
constexpr int quietZone = 4;

// A Kanji-mode character: the code less 0x8140 (or 0xC140 above 0x9FFC), its high byte times
// 0xC0 plus its low byte, in 13 bits.
bool appendKanji(BitBuffer& bits, unsigned code) {
    if (code >= 0x8140 && code <= 0x9FFC)
        code -= 0x8140;
    else if (code >= 0xE040 && code <= 0xEBBF)
        code -= 0xC140;
    else
        return false;
    // For example 0x935F less 0x8140 is 0x121F, which gives 0x12 * 0xC0 + 0x1F = 0xD9F. The
    // highest accepted code, 0xEBBF, gives 0x1FFF, the most that 13 bits hold.
    bits.appendBits((code >> 8) * 0xC0 + (code & 0xFF), 13);
    return true;
}

QImage picture(const QrCode& code) {
    const int side = (code.getSize() + 2 * quietZone) * moduleSize;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < code.getSize(); ++y)
        for (int x = 0; x < code.getSize(); ++x)
            if (code.getModule(x, y))
                for (int dy = 0; dy < moduleSize; ++dy)
                    for (int dx = 0; dx < moduleSize; ++dx)
                        image.setPixel((x + quietZone) * moduleSize + dx, (y + quietZone) * moduleSize + dy, qRgb(0, 0, 0));
    return image;
}

} // namespace

std::string shiftJisBytes(const std::string& utf8) {
    QStringEncoder encoder("windows-31j");
    const QByteArray bytes = encoder.encode(QString::fromStdString(utf8));
    // The bytes are decoded back and compared, so a character replaced by a similar one also
    // counts as having no code.
    if (encoder.hasError() || QString(QStringDecoder("windows-31j").decode(bytes)).toStdString() != utf8)
        return {};
    return bytes.toStdString();
}

QImage kanjiModeSymbol(const std::string& asciiLeadIn, const std::string& utf8) {
    const std::string bytes = shiftJisBytes(utf8);
    if (bytes.empty() || bytes.size() % 2 != 0)
        return {};
    BitBuffer bits;
    // An even length can also come from two single-byte characters; appendKanji rejects such a
    // pair, as ab gives 0x6162.
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        if (!appendKanji(bits, static_cast<unsigned char>(bytes[i]) << 8 | static_cast<unsigned char>(bytes[i + 1])))
            return {};
    std::vector<QrSegment> segments = QrSegment::makeSegments(asciiLeadIn.c_str());
    segments.emplace_back(QrSegment::Mode::KANJI, static_cast<int>(bytes.size() / 2), std::move(bits));
    // MEDIUM is the lowest level accepted: by default qrcodegen raises it when the data still fits
    // the same version.
    return picture(QrCode::encodeSegments(segments, QrCode::Ecc::MEDIUM));
}

} // namespace decodetest
