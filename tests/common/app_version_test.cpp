#include "common/app_version.h"

#include <gtest/gtest.h>

TEST(AppVersion, VersioneMaxjMinHasTwoDigitMinor)
{
    EXPECT_EQ(App::VersioneMaxjMin(), QStringLiteral("5.10"));
    EXPECT_EQ(App::kYes(), QStringLiteral("Yes"));
    EXPECT_EQ(App::kYes(QStringLiteral("it")), QStringLiteral("Yes"));
}

TEST(AppVersion, VersionNumberComparesAsIntegers)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"5.10", 510}, {"2.12", 212}, {"2.13", 213}, {"", 0}, {" 5.10 ", 510}, {"abc", 0}, {"1.2.3", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(App::VersionNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}
