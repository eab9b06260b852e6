/*
 * Builds one result per found symbol, in the same order.
 */
#include "decoded_symbols.h"

#include "data_text.h"
#include "version_facts.h"

namespace decode {

std::vector<DecodedSymbol> decodedSymbolsOf(const std::vector<FoundSymbol>& found) {
    std::vector<DecodedSymbol> symbols;
    symbols.reserve(found.size());
    for (const FoundSymbol& one : found) {
        const SymbolRead& read = one.symbol;
        // The version follows from the level and the codeword count, and dataText needs it to look
        // through the segments.
        const int version = versionOfDataCodewords(read.level, read.dataCodewords.size());
        symbols.push_back({read.corners, version, read.level, dataText(read, version)});
    }
    return symbols;
}

} // namespace decode
