/*
 * Tries the surest evidence first and guesses only when the bytes rule out UTF-8.
 */
#include "data_text.h"

#include "gbk_or_shift_jis.h"
#include "segment_modes.h"

#include <QStringDecoder>

namespace decode {

namespace {

bool isUtf8(std::string_view bytes) {
    // Stateless makes a sequence cut off at the end an error instead of waiting for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

} // namespace

std::string dataText(const SymbolRead& symbol, int version) {
    if (symbol.declaresCharacterSet || hasDoubleByteModeSegment(symbol.dataCodewords, version))
        return symbol.decoderText;
    // Plain ASCII and empty data end here.
    if (isUtf8(symbol.bytes))
        return symbol.bytes;
    if (std::optional<std::string> text = gbkOrShiftJisText(symbol.bytes))
        return *std::move(text);
    return symbol.decoderText;
}

} // namespace decode
