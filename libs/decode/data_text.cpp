#include "data_text.h"

#include "platform/cp936_text.h"

#include <QUtf8StringView>
#include <QStringDecoder>

namespace decode {

namespace {

bool isUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

} // namespace

std::string dataText(bool declaresCharacterSet, std::string_view rawBytes, const std::string& decoderText) {
    if (declaresCharacterSet)
        return decoderText;
    if (isUtf8(rawBytes))
        return std::string(rawBytes);
    if (std::optional<std::string> fromGbk = platform::cp936ToUtf8(rawBytes))
        return *std::move(fromGbk);
    return decoderText;
}

} // namespace decode
