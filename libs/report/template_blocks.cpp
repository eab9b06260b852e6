#include "libs/report/template_blocks.h"

namespace report {

namespace {

// Deeper nesting than any template has; keeps a damaged file from nesting without bound.
constexpr std::size_t maxDepth = 16;

bool opensBlock(std::string_view line) {
    return line == "Item" || line.starts_with("Object ") || line.starts_with("Items ");
}

std::string_view withoutIndent(std::string_view line) {
    while (!line.empty() && (line.front() == '\t' || line.front() == ' '))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    return line;
}

} // namespace

const std::string* TemplateBlock::property(std::string_view key) const {
    for (const auto& [name, value] : properties)
        if (name == key)
            return &value;
    return nullptr;
}

const TemplateBlock* TemplateBlock::block(std::string_view name) const {
    for (const auto& nested : blocks)
        if (nested.opener == name)
            return &nested;
    return nullptr;
}

std::optional<TemplateBlock> parseTemplateBlocks(std::string_view text) {
    std::optional<TemplateBlock> top;
    std::vector<TemplateBlock> open;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = withoutIndent(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty())
            continue;
        if (top)
            return std::nullopt; // something after the closed top block
        if (opensBlock(line)) {
            if (open.size() == maxDepth)
                return std::nullopt;
            open.push_back(TemplateBlock{std::string(line), {}, {}});
        } else if (line == "End") {
            if (open.empty())
                return std::nullopt;
            TemplateBlock closed = std::move(open.back());
            open.pop_back();
            if (open.empty())
                top = std::move(closed);
            else
                open.back().blocks.push_back(std::move(closed));
        } else {
            const std::size_t equals = line.find('=');
            if (open.empty() || equals == std::string_view::npos || equals == 0)
                return std::nullopt;
            open.back().properties.emplace_back(std::string(line.substr(0, equals)),
                                                std::string(line.substr(equals + 1)));
        }
    }
    if (!open.empty())
        return std::nullopt;
    return top;
}

} // namespace report
