/*
 * Checks ReElaborationMark. Each assignment of true counts as a change, and
 * ClearUnlessChangedSince lowers the mark only if the count still equals the value taken when the
 * run started.
 */
#include "builder/re_elaboration_mark.h"

#include <gtest/gtest.h>

TEST(ReElaborationMark, ARunClearsTheMarkOnlyWhenNothingChangedMeanwhile)
{
    ReElaborationMark mark;
    EXPECT_FALSE(mark);
    mark = true;
    mark = true;
    EXPECT_TRUE(mark);
    EXPECT_EQ(mark.Changes(), 2u);

    const quint64 atStart = mark.Changes();
    mark.ClearUnlessChangedSince(atStart);
    EXPECT_FALSE(mark);

    mark = true;
    const quint64 runStart = mark.Changes();
    mark = true;  // a change made while the run went on
    mark.ClearUnlessChangedSince(runStart);
    EXPECT_TRUE(mark);

    mark = false;
    EXPECT_FALSE(mark);
    // Assigning false and clearing add no change: four trues give four.
    EXPECT_EQ(mark.Changes(), 4u);
}
