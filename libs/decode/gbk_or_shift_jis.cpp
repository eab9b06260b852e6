#include "gbk_or_shift_jis.h"

#include "platform/cp936_text.h"

#include <QStringDecoder>

namespace decode {

namespace {

bool inRange(unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; }

// How much a reading looks like text; nothing when the bytes do not follow its byte pattern.
using Plausibility = std::optional<int>;

// GBK: one byte below 0x80, else a lead 0x81..0xFE and a trail 0x40..0xFE other than 0x7F.
// GB2312 hanzi count two, GB2312 punctuation and symbols one, the rarer rest nothing.
Plausibility gbkPlausibility(std::string_view bytes) {
    int score = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80)
            continue;
        if (!inRange(lead, 0x81, 0xFE) || i + 1 == bytes.size())
            return std::nullopt;
        const auto trail = static_cast<unsigned char>(bytes[++i]);
        if (!inRange(trail, 0x40, 0xFE) || trail == 0x7F)
            return std::nullopt;
        if (inRange(trail, 0xA1, 0xFE))
            score += inRange(lead, 0xB0, 0xF7) ? 2 : inRange(lead, 0xA1, 0xA9) ? 1 : 0;
    }
    return score;
}

// Shift_JIS: one byte below 0x80 or 0xA1..0xDF (half-width katakana), else a lead 0x81..0x9F
// or 0xE0..0xFC and a trail 0x40..0xFC other than 0x7F. Kana and level-1 kanji count two,
// full-width punctuation, letters and digits one, half-width katakana minus one.
Plausibility shiftJisPlausibility(std::string_view bytes) {
    int score = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80)
            continue;
        if (inRange(lead, 0xA1, 0xDF)) {
            --score;
            continue;
        }
        if (!(inRange(lead, 0x81, 0x9F) || inRange(lead, 0xE0, 0xFC)) || i + 1 == bytes.size())
            return std::nullopt;
        const auto trail = static_cast<unsigned char>(bytes[++i]);
        if (!inRange(trail, 0x40, 0xFC) || trail == 0x7F)
            return std::nullopt;
        const unsigned code = lead << 8 | trail;
        if (inRange(code, 0x829F, 0x82F1) || inRange(code, 0x8340, 0x8396) || inRange(code, 0x889F, 0x9872))
            score += 2;
        else if (inRange(code, 0x8140, 0x81FC) || inRange(code, 0x824F, 0x829A))
            score += 1;
    }
    return score;
}

// Code page 932 to UTF-8; nothing when a code has no character there.
std::optional<std::string> shiftJisToUtf8(std::string_view bytes) {
    QStringDecoder decoder("windows-31j");
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!decoder.isValid() || decoder.hasError() || text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text.toStdString();
}

} // namespace

std::optional<std::string> gbkOrShiftJisText(std::string_view bytes) {
    const Plausibility asGbk = gbkPlausibility(bytes);
    const Plausibility asShiftJis = shiftJisPlausibility(bytes);
    std::optional<std::string> gbk = asGbk ? platform::cp936ToUtf8(bytes) : std::nullopt;
    if (asShiftJis && (!gbk || *asShiftJis > *asGbk))
        if (std::optional<std::string> shiftJis = shiftJisToUtf8(bytes))
            return shiftJis;
    return gbk;
}

} // namespace decode
