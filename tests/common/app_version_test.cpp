/*
 * Pins the version text the archive is expected to carry, the Yes word (also asked for in
 * Italian), and how VersionNumber turns version text into one integer.
 */
#include "common/app_version.h"

#include <gtest/gtest.h>

TEST(AppVersion, VersioneMaxjMinHasTwoDigitMinor)
{
    EXPECT_EQ(App::VersioneMaxjMin(), QStringLiteral("5.10"));
    EXPECT_EQ(App::kYes(), QStringLiteral("Yes"));
    EXPECT_EQ(App::kYes(QStringLiteral("it")), QStringLiteral("Yes"));
}

TEST(AppVersion, VersionNumberReadsTheLeadingMajorAndMinorDigits)
{
    const std::optional<int> none;
    // Major and minor digits are joined, not weighted, so 5.9 gives 59 and 5.10 gives 510.
    // Surrounding spaces and any text after the digits are ignored, while a leading letter, point
    // or sign gives no value.
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"5.10", 510},     {"2.12", 212},      {" 5.10 ", 510},   {"5.9", 59},       {"5.11", 511},
        {"6.00 beta", 600}, {"5.10abc", 510},  {"1.2.3", 12},     {"5", 5},          {"5.", 5},
        {"1e10", 1},       {"0.0.0", 0},       {"", none},        {"abc", none},     {"v5.11", none},
        {".5", none},      {"nan", none},      {"inf", none},     {"-1.00", none},   {"1234567.890", none},
        {"12345678.9", 123456789},
    };
    for (const auto& c : cases)
        EXPECT_EQ(App::VersionNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}
