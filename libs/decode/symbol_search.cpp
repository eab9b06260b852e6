/*
 * Tries the passes in order, the retries behind the first one, and hands the first non-empty
 * reading, with its pass, to the sheet search.
 */
#include "symbol_search.h"

#include "sheet_search.h"

namespace decode {

std::vector<FoundSymbol> searchSymbols(const SearchPicture& picture) {
    std::vector<SearchPass> passes = retryPasses(picture);
    passes.insert(passes.begin(), firstPass());
    for (const SearchPass& pass : passes)
        if (std::vector<SymbolRead> symbols = readWithPass(pass, picture); !symbols.empty())
            return withTheRestOfTheSheet(pass, picture, std::move(symbols));
    return {};
}

} // namespace decode
