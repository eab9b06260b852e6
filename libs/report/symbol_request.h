#pragma once

#include <cstdint>
#include <string>

namespace report {

// What a QR Code barcode item draws, as its properties were last written.
struct SymbolRequest {
    std::string text;            // UTF-8
    std::int32_t errorLevel = 0; // 1 L, 2 M, 3 Q, 4 H
    std::int32_t version = 0;    // 1..40 the least version, another value: any
    std::int32_t mask = 0;       // 1..8 mask pattern 0..7, another value: automatic
};

} // namespace report
