#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace report {

// One block of a report template: the line that opened it ("Object Report", "Items Control",
// "Item"), its Key=Value lines in their order and the blocks nested in it. Values keep the
// template's own bytes (code page 936), quotes included.
struct TemplateBlock {
    std::string opener;
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<TemplateBlock> blocks;

    // The value of the first line with that key; null when there is none.
    const std::string* property(std::string_view key) const;
    // The first nested block opened by that line; null when there is none.
    const TemplateBlock* block(std::string_view opener) const;
};

// The one top block of a template text (lines end in CR LF or LF, leading tabs show nesting);
// nothing when the lines do not form exactly one balanced block or a line is not understood.
std::optional<TemplateBlock> parseTemplateBlocks(std::string_view text);

} // namespace report
