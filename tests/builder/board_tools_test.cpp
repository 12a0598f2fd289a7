/*
 * Tests BoardTools on a Stati array indexed by number 1 to 55, with slot 0 unused. Applica runs a
 * board tool, NumeriCasuali adds random selections, and ApplicaComando applies a rule command to a
 * list of numbers. Most cases start from the same mixed board, so each tool meets selected, free
 * and disabled numbers.
 */
#include "builder/board_tools.h"
#include "ui/m_funz.h"

#include <gtest/gtest.h>

#include <vector>

using namespace BoardTools;

namespace
{

constexpr qint64 S = kSelezionato;
constexpr qint64 F = kLibero;
constexpr qint64 D = kDisabilitato;

// 1, 11 selected; 2, 22 free; 3, 33 disabled; every other number free.
Stati Board()
{
    Stati stati{};
    stati[1] = S;
    stati[11] = S;
    stati[3] = D;
    stati[33] = D;
    return stati;
}

}  // namespace

TEST(BoardTools, EveryToolAgainstEveryState)
{
    // Two numbers of each state, plus 40, a free number that is not a twin.
    const qint64 watched[] = {1, 2, 3, 11, 22, 33, 40};
    // Selecting keeps disabled numbers disabled, inverting skips them, and enabling frees them
    // while keeping selections. Sel. gemelli adds only free twins, so 33 stays disabled.
    const struct {
        Strumento strumento;
        const char* name;
        std::array<qint64, 7> expected;  // the states of the watched numbers afterwards
    } cases[] = {
        {Strumento::Azzera, "Azzera", {F, F, F, F, F, F, F}},
        {Strumento::SelTutti, "Sel. tutti", {S, S, D, S, S, D, S}},
        {Strumento::DeselAbilitati, "Desel. abilitati", {F, F, D, F, F, D, F}},
        {Strumento::InvertiSel, "Inverti sel.", {F, S, D, F, S, D, S}},
        {Strumento::AbilitaTutti, "Abilita tutti", {S, F, F, S, F, F, F}},
        {Strumento::DisabSel, "Disabilita sel.", {D, F, D, D, F, D, F}},
        {Strumento::SelGemelli, "Sel. gemelli", {S, F, D, S, S, D, F}},
    };
    for (const auto& c : cases) {
        Stati stati = Board();
        Applica(c.strumento, stati);
        for (size_t i = 0; i < std::size(watched); ++i)
            EXPECT_EQ(stati[watched[i]], c.expected[i]) << c.name << ", number " << watched[i];
        // Slot 0 must never be written.
        EXPECT_EQ(stati[0], 0) << c.name;
    }
}

TEST(BoardTools, InvertingTwiceRestoresAndDisableThenEnableFrees)
{
    Stati stati = Board();
    Applica(Strumento::InvertiSel, stati);
    Applica(Strumento::InvertiSel, stati);
    EXPECT_EQ(stati, Board());

    // Disabling the selected 1 and 11 and then enabling all leaves them free, not selected again.
    Applica(Strumento::DisabSel, stati);
    Applica(Strumento::AbilitaTutti, stati);
    EXPECT_EQ(stati[1], F);
    EXPECT_EQ(stati[11], F);
    EXPECT_EQ(stati[3], F);
}

TEST(BoardTools, RandomNumbersNeverTouchDisabledNumbersNorFreeAny)
{
    // A fixed seed keeps the random rounds reproducible.
    mFunz::SeedRandomNumber(7);
    for (int round = 0; round < 20; ++round) {
        Stati stati = Board();
        // Leaves sixteen free numbers, those below 20 other than 1, 3 and 11.
        for (qint64 n = 20; n <= 55; ++n)
            stati[n] = D;
        const Stati before = stati;
        NumeriCasuali(stati);
        int added = 0;
        for (qint64 n = 1; n <= 55; ++n) {
            if (before[n] == D || before[n] == S)
                EXPECT_EQ(stati[n], before[n]) << n;
            else if (stati[n] == S)
                ++added;
        }
        // Random selection only adds selections and never frees one; here it adds at most 30.
        EXPECT_LE(added, 30);
    }

    Stati allDisabled{};
    for (qint64 n = 1; n <= 55; ++n)
        allDisabled[n] = D;
    Stati stati = allDisabled;
    NumeriCasuali(stati);
    EXPECT_EQ(stati, allDisabled);
}

TEST(BoardTools, RandomNumbersSelectSomeFreeNumbers)
{
    mFunz::SeedRandomNumber(11);
    Stati stati{};
    NumeriCasuali(stati);
    int selected = 0;
    for (qint64 n = 1; n <= 55; ++n)
        selected += stati[n] == S ? 1 : 0;
    EXPECT_GT(selected, 0);
    EXPECT_LE(selected, 30);
}

TEST(BoardTools, CommandsActOnTheirNumbersWhateverTheState)
{
    // Holds 2 twice and the off-board values 0, 56, -1 and 99, which must be skipped, so neither
    // slot 0 nor 55 changes.
    const std::vector<qint64> numbers = {1, 2, 3, 2, 0, 56, -1, 99};
    const struct {
        qint64 comando;
        std::array<qint64, 3> expected;  // numbers 1 (selected), 2 (free), 3 (disabled)
    } cases[] = {
        {0, {S, S, S}},
        {1, {F, F, F}},
        {2, {D, D, D}},
        // Listed twice, 2 is still inverted once.
        {3, {F, S, D}},
        {4, {S, F, D}},
        {-1, {S, F, D}},
    };
    // Commands 0 to 2 force select, free or disable whatever the state; 3 inverts but keeps 3
    // disabled; 4 and -1 do nothing.
    for (const auto& c : cases) {
        Stati stati = Board();
        ApplicaComando(c.comando, numbers, stati);
        EXPECT_EQ(stati[1], c.expected[0]) << "command " << c.comando;
        EXPECT_EQ(stati[2], c.expected[1]) << "command " << c.comando;
        EXPECT_EQ(stati[3], c.expected[2]) << "command " << c.comando;
        EXPECT_EQ(stati[0], 0) << "command " << c.comando;
        EXPECT_EQ(stati[55], 0) << "command " << c.comando;
    }
}
