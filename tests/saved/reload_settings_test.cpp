/*
 * Checks the ReloadSettings helpers against tables of inputs. Numeri splits a text on a given
 * separator into a list of numbers. IndiceGaranzia, Attiva, Testo and Intero turn a stored
 * QVariant into an index, a flag, a text and an integer.
 */
#include "saved/reload_settings.h"

#include <gtest/gtest.h>

using namespace ReloadSettings;

TEST(ReloadSettings, NumberListsKeepOrderAndRepeatsAndSkipWhatNamesNoNumber)
{
    // Each case gives a text, its separator and the numbers expected back. 0, -1, 56 and 300 are
    // dropped while 7 stays. Empty pieces and pieces that are not whole numbers, such as "abc" and
    // "12.7", are skipped without losing the rest.
    const struct {
        QString text;
        QChar separator;
        QList<qint64> numeri;
    } cases[] = {
        {"3,17,40", u',', {3, 17, 40}},
        {"", u',', {}},
        {"3,,17,", u',', {3, 17}},
        {"0,56,-1,7,300", u',', {7}},
        {"33-5-5", u'-', {33, 5, 5}},
        {"5-abc-12.7", u'-', {5, 12}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Numeri(c.text, c.separator), c.numeri) << c.text.toStdString();
}

TEST(ReloadSettings, GuaranteesFlagsAndValues)
{
    // Stored 0 to 3 come back unchanged and -1 stays -1. 4 and -7 also give -1, and a null variant
    // gives 0.
    const std::pair<QVariant, int> garanzie[] = {{qint64(0), 0}, {qint64(3), 3}, {qint64(-1), -1},
                                                  {qint64(4), -1}, {qint64(-7), -1}, {QVariant(), 0}};
    for (const auto& [stored, index] : garanzie)
        EXPECT_EQ(IndiceGaranzia(stored), index) << stored.toString().toStdString();

    // Only 1 switches the flag on. 0, 2, -1 and a null variant all read as off.
    EXPECT_TRUE(Attiva(qint64(1)));
    for (const QVariant& off : {QVariant(qint64(0)), QVariant(qint64(2)), QVariant(qint64(-1)), QVariant()})
        EXPECT_FALSE(Attiva(off));

    // A null variant becomes an empty text and the integer 0.
    EXPECT_EQ(Testo(qint64(120)), QStringLiteral("120"));
    EXPECT_EQ(Testo(QVariant()), QString());
    EXPECT_EQ(Intero(QVariant()), 0);
}
