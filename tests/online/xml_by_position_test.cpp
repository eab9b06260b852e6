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
