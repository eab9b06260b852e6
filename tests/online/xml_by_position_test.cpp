/*
 * Checks how platform::xmlItemsByPosition turns reply bytes into the texts of the root's child
 * elements, cut or padded with empty strings to the length asked for. One table covers ordinary
 * and malformed input; a second uses generated documents that sit exactly at, or just past, the
 * size, depth and attribute limits.
 */
#include "platform/xml_by_position.h"

#include <gtest/gtest.h>

TEST(XmlByPosition, TextsOfTheFirstElementsChildrenByPosition) {
    using Items = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string document;
        Items items;
    } cases[] = {
        {"three items", "<r><a>1</a><b>two</b><c>3</c></r>", {"1", "two", "3"}},
        {"fewer items than asked", "<r><a>1</a></r>", {"1", "", ""}},
        {"more items than asked", "<r><a>1</a><b>2</b><c>3</c><d>4</d></r>", {"1", "2", "3"}},
        {"declaration, comments and text between items",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>x<!-- c --><a>1</a> <b/><c>\xE6\x96\xB0</c></r>",
         {"1", "", "\xE6\x96\xB0"}},
        {"nested elements give their whole text", "<r><a><i>1</i><i>2</i></a></r>", {"12", "", ""}},
        {"entities", "<r><a>a&amp;b</a></r>", {"a&b", "", ""}},
        {"empty first element", "<r/>", {"", "", ""}},
        {"empty bytes", "", {"", "", ""}},
        {"not XML", "hello, world", {"", "", ""}},
        {"broken XML", "<r><a>1</a>", {"", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::xmlItemsByPosition(platform::toByteBuffer(c.document), 3), c.items) << c.name;
}

namespace {

// A document whose first element holds the item "1" inside depth nested elements.
std::string nested(int depth) {
    // The item comes before the nesting, so an empty result shows that the whole document was
    // refused, not just its deep part. The root adds a level of its own, so nested(xmlMaxDepth -
    // 1) is exactly at the limit.
    std::string document = "<r><a>1</a>";
    for (int i = 0; i < depth; ++i)
        document += "<n>";
    for (int i = 0; i < depth; ++i)
        document += "</n>";
    return document + "</r>";
}

// A document whose first item carries attributes attributes.
std::string withAttributes(std::size_t attributes) {
    std::string document = "<r><a";
    // Each attribute needs its own name, since XML forbids duplicates, and brings exactly one
    // equals sign, so the count can be set straight from xmlMaxEqualsSigns.
    for (std::size_t i = 0; i < attributes; ++i)
        document += " a" + std::to_string(i) + "=\"\"";
    return document + ">1</a></r>";
}

} // namespace

// Replies beyond the size, depth or attribute limits read as no document at once, however
// long the document tree would take to build; replies at the limits are read.
TEST(XmlByPosition, DocumentsBeyondTheLimitsHoldNoItems) {
    using Items = std::vector<std::string>;
    const Items none{"", ""};
    const Items read{"1", ""};
    // The sample document is 15 bytes, so padding from index 15 makes exactly xmlMaxBytes, and
    // from index 14 one byte more. Blanks after the root are legal XML, which leaves length as the
    // only reason for refusal.
    const std::string padding(platform::xmlMaxBytes, ' ');
    struct Case {
        const char* name;
        std::string document;
        Items items;
    } cases[] = {
        {"100,000 nested elements", nested(100'000), none},
        {"one level too deep", nested(platform::xmlMaxDepth), none},
        {"at the depth limit", nested(platform::xmlMaxDepth - 1), read},
        {"50,000 attributes", withAttributes(50'000), none},
        {"one attribute too many", withAttributes(platform::xmlMaxEqualsSigns + 1), none},
        {"at the attribute limit", withAttributes(platform::xmlMaxEqualsSigns), read},
        {"one byte too long", "<r><a>1</a></r>" + padding.substr(15 - 1), none},
        {"at the size limit", "<r><a>1</a></r>" + padding.substr(15), read},
        {"deep nesting cut off", nested(100'000).substr(0, 300'000), none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::xmlItemsByPosition(platform::toByteBuffer(c.document), 2), c.items) << c.name;
}
