/*
 * Checks the text limits applied to condition fields. Limita replaces a number outside 0..limit
 * with the nearer bound and leaves anything else as typed. CorreggiFissa keeps a fixed number
 * within 1..55 or switches it off. The gap helpers build a caption and an example row from one
 * value.
 */
#include "builder/condition_limits.h"

#include <gtest/gtest.h>

using namespace ConditionLimits;

TEST(ConditionLimits, BoundedFieldsTakeTheNearerLimit)
{
    // From the cases, kSommaMassima caps at 999, kConteggioMassimo at 5 and kPresenzaMassima at 6.
    // Only out-of-range values change, so "03" and "2.5" stay as typed while "07" and "5.5" both
    // become "5". Text that is not a number, such as "abc", "-" or "", comes back untouched.
    const struct {
        qint64 limit;
        const char* text;
        const char* expected;
    } cases[] = {
        {kSommaMassima, "-5", "0"},      {kSommaMassima, "1200", "999"}, {kSommaMassima, "999", "999"},
        {kSommaMassima, "0", "0"},       {kSommaMassima, "abc", "abc"},  {kSommaMassima, "", ""},
        {kSommaMassima, "2.5", "2.5"},   {kSommaMassima, "-", "-"},      {kSommaMassima, "1000", "999"},
        {kConteggioMassimo, "7", "5"},   {kConteggioMassimo, "-1", "0"}, {kConteggioMassimo, "5", "5"},
        {kConteggioMassimo, "03", "03"}, {kConteggioMassimo, "07", "5"}, {kConteggioMassimo, "5.5", "5"},
        {kConteggioMassimo, "", ""},     {kPresenzaMassima, "9", "6"},   {kPresenzaMassima, "12", "6"},
        {kPresenzaMassima, "6", "6"},    {kPresenzaMassima, "-3", "0"},  {kPresenzaMassima, "ab", "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Limita(QString::fromLatin1(c.text), c.limit), QString::fromLatin1(c.expected))
            << c.text << " within 0.." << c.limit;
}

TEST(ConditionLimits, FixedNumbersStayWithin1To55OrSwitchOff)
{
    // Values above 55 clamp to "55". Zero, negatives, empty and non-numeric text become "0" with
    // the number switched off, while "0.5" is kept as typed and stays on.
    const struct {
        const char* text;
        const char* expected;
        bool off;
    } cases[] = {
        {"56", "55", false}, {"99", "55", false}, {"7", "7", false}, {"55", "55", false}, {"1", "1", false},
        {"0", "0", true},    {"-3", "0", true},   {"", "0", true},   {"ab", "0", true},   {"0.5", "0.5", false},
    };
    for (const auto& c : cases) {
        const Fissa fissa = CorreggiFissa(QString::fromLatin1(c.text));
        EXPECT_EQ(fissa.testo, QString::fromLatin1(c.expected)) << c.text;
        EXPECT_EQ(fissa.spenta, c.off) << c.text;
    }
}

TEST(ConditionLimits, GapCaptionsAndExampleFollowTheValue)
{
    EXPECT_EQ(CaptionDistanzaMin(7),
              QStringLiteral("Estrai solo le sestine con una Distanza Minima tra i numeri di: 7"));
    EXPECT_EQ(CaptionDistanzaMax(45),
              QStringLiteral("Estrai solo le sestine con una Distanza Massima tra i numeri di: 45"));
    // The example starts at 1 and adds the gap four times, so 4 gives 1, 5, 9, 13, 17. A gap of 16
    // reaches 65, past 55, with no clamp.
    EXPECT_EQ(EsempioDistanzaMin(4), QStringLiteral("Esempio ( 1 - 5 - 9 - 13 - 17 )"));
    EXPECT_EQ(EsempioDistanzaMin(1), QStringLiteral("Esempio ( 1 - 2 - 3 - 4 - 5 )"));
    EXPECT_EQ(EsempioDistanzaMin(16), QStringLiteral("Esempio ( 1 - 17 - 33 - 49 - 65 )"));
}
