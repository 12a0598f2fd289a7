/*
 * Checks two helpers. HandDrawToCheck takes a draw's record tag, picks the matching year and draw
 * in the check's popups, and writes the five numbers and five extras into its fields.
 * PresetBuilderSums presets the builder's sum range from an average. In FakeCheck, choosing a year
 * reloads the draw popup from drawsOfYear and then selects its first entry. Every selection is
 * logged in calls, so the tests can assert the exact order of popup changes.
 */
#include "archive/draw_handover.h"
#include "fake_archive_queries.h"

#include "ui/grid_content.h"

#include <gtest/gtest.h>

namespace {

// The check's popups and fields, with the year popup filling the draw popup as the
// saved-systems page does.
struct FakeCheck : CheckDrawTarget {
    QStringList anni;
    std::map<QString, QStringList> drawsOfYear;
    QStringList concorsi;
    int selectedAnno = -1;
    int selectedConcorso = -1;
    // Five empty strings, so SetNumero and SetExtra can write positions 1 to 5 by index without
    // growing the list.
    QStringList numeri = QStringList(5);
    QStringList extra = QStringList(5);
    QStringList calls;

    int AnnoCount() const override { return static_cast<int>(anni.size()); }
    QString AnnoText(int index) const override { return anni[index]; }
    void SelectAnno(int index) override
    {
        selectedAnno = index;
        calls << QStringLiteral("anno ") + anni[index];
        // operator[] gives an empty list for a listed year with no draws, such as 2018, which
        // leaves the draw popup empty.
        concorsi = drawsOfYear[anni[index]];
        // Because a year change always selects the first draw, a matched draw is preceded in calls
        // by that year's first entry.
        SelectConcorso(0);
    }
    int ConcorsoCount() const override { return static_cast<int>(concorsi.size()); }
    QString ConcorsoText(int index) const override { return concorsi[index]; }
    void SelectConcorso(int index) override
    {
        selectedConcorso = index;
        // value() gives an empty string rather than failing when the popup is empty or the index
        // is past its end.
        calls << QStringLiteral("concorso ") + concorsi.value(index);
    }
    void SetNumero(int position, const QString& text) override { numeri[position - 1] = text; }
    void SetExtra(int position, const QString& text) override { extra[position - 1] = text; }
};

QVariantMap DrawTag(int year, const QString& date, const QString& time, std::vector<int> numbers, std::vector<int> extras)
{
    RecordSet rs = FakeRows::Draws({FakeRows::Draw(year, date, time, std::move(numbers), std::move(extras))});
    return RecordTag(rs);
}

FakeCheck CheckWithYears()
{
    FakeCheck check;
    check.anni = {"2026", "2025", "2018"};
    check.drawsOfYear["2026"] = {"05/03/2026 - 21:00:00", "05/03/2026 - 13:00:00", "04/03/2026 - 21:00:00"};
    check.drawsOfYear["2025"] = {"31/12/2025 - 21:00:00"};
    return check;
}

}  // namespace

TEST(DrawHandover, SelectsTheYearThenTheDrawWithTheSameTimeAndWritesTheFields)
{
    FakeCheck check = CheckWithYears();
    // The time carries a leading space, yet the 13:00:00 draw, second in the 2026 list, is
    // expected to match; the date 2026-03-05 must be matched as 05/03/2026.
    HandDrawToCheck(DrawTag(2026, "2026-03-05", " 13:00:00", {7, 12, 23, 40, 55}, {1, 2, 3, 4, 5}), check);

    EXPECT_EQ(check.calls, (QStringList{"anno 2026", "concorso 05/03/2026 - 21:00:00", "concorso 05/03/2026 - 13:00:00"}));
    EXPECT_EQ(check.selectedAnno, 0);
    EXPECT_EQ(check.selectedConcorso, 1);
    EXPECT_EQ(check.numeri, (QStringList{"7", "12", "23", "40", "55"}));
    EXPECT_EQ(check.extra, (QStringList{"1", "2", "3", "4", "5"}));
}

TEST(DrawHandover, ADrawThePopupsDoNotListStillFillsTheFields)
{
    FakeCheck check = CheckWithYears();
    // Set beforehand so the test can show that an unlisted year, 2017, leaves the draw popup
    // untouched.
    check.concorsi = {"previous"};
    HandDrawToCheck(DrawTag(2017, "2017-06-01", "21:00:00", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}), check);
    EXPECT_TRUE(check.calls.isEmpty());
    EXPECT_EQ(check.concorsi, QStringList{"previous"});
    EXPECT_EQ(check.numeri, (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(check.extra, (QStringList{"6", "7", "8", "9", "10"}));

    // A year that is listed but a draw that its list does not hold: the year is chosen,
    // the draw popup keeps the year's first draw.
    FakeCheck other = CheckWithYears();
    HandDrawToCheck(DrawTag(2025, "2025-12-30", "21:00:00", {9, 8, 7, 6, 5}, {4, 3, 2, 1, 11}), other);
    EXPECT_EQ(other.calls, (QStringList{"anno 2025", "concorso 31/12/2025 - 21:00:00"}));
    EXPECT_EQ(other.numeri.first(), QStringLiteral("9"));
}

namespace {

struct FakeBuilder : BuilderSumTarget {
    bool attive = false;
    QStringList writes;
    bool SommeAttive() const override { return attive; }
    void SetSommaMin(const QString& text) override { writes << "min " + text; }
    void SetSommaMax(const QString& text) override { writes << "max " + text; }
};

}  // namespace

TEST(DrawHandover, BuilderSumsArePresetAroundTheAverageUnlessTheConditionIsOn)
{
    // Each case gives the average, whether the condition is on, and the expected writes: 137 gives
    // 87 and 187, fifty either side; 30 gives -20, so the minimum is not clamped at zero; with the
    // condition on nothing is written.
    const std::vector<std::tuple<qint64, bool, QStringList>> cases = {
        {137, false, {"min 87", "max 187"}},
        {30, false, {"min -20", "max 80"}},
        {137, true, {}},
    };
    for (const auto& [media, attive, writes] : cases) {
        FakeBuilder builder;
        builder.attive = attive;
        PresetBuilderSums(media, builder);
        EXPECT_EQ(builder.writes, writes) << media;
    }
}
