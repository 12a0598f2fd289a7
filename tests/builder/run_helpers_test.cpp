/*
 * Pins the helpers behind a running build's display: elapsed seconds as HH:MM:SS, each stage's
 * caption while it runs and after a stop, and the progress bar value.
 */
#include "builder/run_helpers.h"

#include <gtest/gtest.h>

TEST(RunHelpers, ElapsedTimeAsHoursMinutesSeconds)
{
    // Hours keep two digits and wrap at 100, so 360000 seconds (100 hours) shows 00:00:00 and
    // 363725 shows the same 01:02:05 as 3725.
    const std::pair<qint64, const char*> casi[] = {
        {0, "00:00:00"},      {7, "00:00:07"},      {59, "00:00:59"},  {60, "00:01:00"},
        {3725, "01:02:05"},   {359999, "99:59:59"}, {360000, "00:00:00"}, {363725, "01:02:05"},
    };
    for (const auto& [secondi, testo] : casi)
        EXPECT_EQ(RunHelpers::HHMMSS(secondi), QString::fromLatin1(testo)) << secondi;
}

TEST(RunHelpers, StageCaptionsWhileRunningAndAfterAStop)
{
    EXPECT_EQ(RunHelpers::EtichettaFase(0, 7), QStringLiteral("Matrice: (00:00:07)"));
    EXPECT_EQ(RunHelpers::EtichettaFase(1, 0), QStringLiteral("Sistema integrale: (00:00:00)"));
    EXPECT_EQ(RunHelpers::EtichettaFase(2, 61), QStringLiteral("Sistema condizionato: (00:01:01)"));
    EXPECT_EQ(RunHelpers::EtichettaFase(3, 3600), QStringLiteral("Sistema ridotto: (01:00:00)"));
    // A stopped stage drops the timer. Stages 1 to 3 switch from 'Sistema' to 'Colonne', while
    // stage 0 stays 'Matrice:'.
    EXPECT_EQ(RunHelpers::EtichettaFaseFermata(0), QStringLiteral("Matrice:"));
    EXPECT_EQ(RunHelpers::EtichettaFaseFermata(1), QStringLiteral("Colonne integrale:"));
    EXPECT_EQ(RunHelpers::EtichettaFaseFermata(2), QStringLiteral("Colonne condizionato:"));
    EXPECT_EQ(RunHelpers::EtichettaFaseFermata(3), QStringLiteral("Colonne ridotto:"));
}

TEST(RunHelpers, ProgressNeverFailsAndStaysWithinTheBar)
{
    // Each case is columns taken, total columns and expected bar value. A zero total gives 0, a
    // negative total gives 100, and 50 of 101 gives 50.
    const struct {
        qint64 presi;
        qint64 elementi;
        int valore;
    } casi[] = {
        {0, 0, 0},     {0, 1, 0},       {1, 1, 100},     {1, 2, 100},        {0, 101, 0},
        {50, 101, 50}, {101, 101, 100}, {33, 100, 33},   {1739381, 3478761, 50}, {5, -3, 100},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(RunHelpers::ValoreBarra(caso.presi, caso.elementi), caso.valore)
            << caso.presi << " of " << caso.elementi;
}
