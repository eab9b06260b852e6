/*
 * Pins down how textToNumber reads the number at the start of a text: blanks before it are
 * skipped, whatever follows is ignored, and a text without a usable number gives 0 instead of an
 * error.
 */
#include "platform/text_to_number.h"

#include <gtest/gtest.h>

// "2e" reads 2, as an exponent needs digits; "0x10" reads the 0 before the x; "1e999" gives 0, not
// infinity.
TEST(TextToNumber, ReadsTheNumberATextBeginsWith) {
    struct Case {
        const char* name;
        const char* text;
        double number;
    } cases[] = {
        {"integer", "10", 10},
        {"fraction", "3.2000002", 3.2000002},
        {"trailing letters", "3.3beta", 3.3},
        {"blanks around", " 4 ", 4},
        {"tab and line break before", "\t\n5", 5},
        {"exponent", "1e9", 1e9},
        {"negative exponent", "1E-8", 1e-8},
        {"exponent without digits", "2e", 2},
        {"sign", "-0.5", -0.5},
        {"plus sign", "+7", 7},
        {"fraction only", ".5", 0.5},
        {"point after digits", "3.", 3},
        {"empty", "", 0},
        {"blanks only", "   ", 0},
        {"words", "beta", 0},
        {"point only", ".", 0},
        {"sign only", "-", 0},
        {"infinity word", "inf", 0},
        {"not a number word", "nan", 0},
        {"hexadecimal", "0x10", 0},
        {"beyond a double", "1e999", 0},
        {"second number ignored", "1.5 2.5", 1.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(platform::textToNumber(c.text), c.number) << c.name;
}
