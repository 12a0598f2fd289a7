/*
 * Checks that NumericValue reads the number at the start of a text and that TruncatedValue drops
 * its fraction toward zero.
 */
#include "common/numeric_text.h"

#include <gtest/gtest.h>

TEST(NumericText, ReadsTheNumberAtTheStartOfTheText)
{
    // A leading space and a sign are accepted, but an exponent is not (1e3 reads as 1). A value
    // past qint64's range truncates to 9000000000000000000.
    const struct {
        const char* text;
        double value;
        qint64 truncated;
    } cases[] = {
        {"", 0, 0},      {"abc", 0, 0},   {"-", 0, 0},          {".", 0, 0},
        {"7", 7, 7},     {"07", 7, 7},    {"2.", 2, 2},         {".5", 0.5, 0},
        {"2.5", 2.5, 2}, {"9.9", 9.9, 9}, {"-0.5", -0.5, 0},    {"-3", -3, -3},
        {"+4", 4, 4},    {" 12", 12, 12}, {"12abc", 12, 12},    {"8.9;", 8.9, 8},
        {"1e3", 1, 1},   {"a12", 0, 0},   {"1200", 1200, 1200}, {"99999999999999999999999", 1e23, 9000000000000000000},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(NumericValue(text), c.value) << c.text;
        EXPECT_EQ(TruncatedValue(text), c.truncated) << c.text;
    }
}
