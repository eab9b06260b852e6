#include "libs/report/symbol_encoding.h"

#include <qrcodegen/qrcodegen.hpp>

namespace report {

namespace {

using qrcodegen::QrCode;

std::optional<QrCode::Ecc> levelOf(std::int32_t level) {
    switch (level) {
    case 1:
        return QrCode::Ecc::LOW;
    case 2:
        return QrCode::Ecc::MEDIUM;
    case 3:
        return QrCode::Ecc::QUARTILE;
    case 4:
        return QrCode::Ecc::HIGH;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<ModuleMatrix> encodeSymbol(const SymbolRequest& request) {
    const std::optional<QrCode::Ecc> level = levelOf(request.errorLevel);
    if (request.text.empty() || !level)
        return std::nullopt;
    const bool versionGiven =
        request.version >= QrCode::MIN_VERSION && request.version <= QrCode::MAX_VERSION;
    const bool maskGiven = request.mask >= 1 && request.mask <= 8;
    try {
        const QrCode code =
            QrCode::encodeSegments(qrcodegen::QrSegment::makeSegments(request.text.c_str()), *level,
                                   versionGiven ? request.version : QrCode::MIN_VERSION, QrCode::MAX_VERSION,
                                   maskGiven ? request.mask - 1 : -1, false);
        ModuleMatrix matrix{code.getSize(), {}};
        matrix.dark.reserve(static_cast<std::size_t>(matrix.size * matrix.size));
        for (int y = 0; y < matrix.size; ++y)
            for (int x = 0; x < matrix.size; ++x)
                matrix.dark.push_back(code.getModule(x, y) ? 1 : 0);
        return matrix;
    } catch (const std::exception&) {
        return std::nullopt; // too long for version 40, or out of memory
    }
}

} // namespace report
