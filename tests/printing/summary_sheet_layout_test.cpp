/*
 * Tests the layout of the summary sheet of a saved system. The layout is checked as lists of
 * SheetItem drawing instructions rather than as printed output. TestataProspetto builds the header
 * from a system row: frame, coloured band, logo, texts, boxes for the chosen numbers, condition
 * cells, rules, and corpo, the top of the body. CorpoProspetto hands out positions for successive
 * rows, down bands, across the page and onto new pages. RigaProspetto draws a single row as a box
 * of five cells. The helpers pick items by kind and position, so each test compares only its part
 * of the sheet.
 */
#include "printing/summary_sheet_layout.h"

#include <gtest/gtest.h>

using mStampa::SheetItem;
using Kind = SheetItem::Kind;

namespace {

// Arbitrary inputs, checked only where they reappear in the frame, band and logo.
constexpr quint32 kColour = 0x7AB1C7;
constexpr QSizeF kLogo{190, 38};

// A saved system with every condition off.
QVariantMap sistema()
{
    // Every condition flag is 0, so no condition cell is drawn. The name has surrounding spaces,
    // which the header trims.
    QVariantMap sys;
    sys[QStringLiteral("SS01_ID")] = 7;
    sys[QStringLiteral("SS01_DATA")] = QStringLiteral("2024-03-05");
    sys[QStringLiteral("SS01_NOME")] = QStringLiteral(" Prova ");
    sys[QStringLiteral("SS01_TOT_COLONNE")] = 1234567;
    sys[QStringLiteral("SS01_TOT_NUMERI")] = 6;
    sys[QStringLiteral("SS01_GARANZIA_DEL")] = 4;
    sys[QStringLiteral("SS01_GARANZIA_CON")] = 5;
    sys[QStringLiteral("SS01_NUMERI")] = QStringLiteral("3,7,12,25,40,55");
    for (const char* flag : {"SS01_SOMMA_MIN_MAX", "SS01_PARI_DISP", "SS01_DISTANZA_MIN", "SS01_DISTANZA_MAX",
                             "SS01_Grp_01_11", "SS01_Grp_12_22", "SS01_Grp_23_33", "SS01_Grp_34_44", "SS01_Grp_45_55",
                             "SS01_GEMELLI", "SS01_FISSA1", "SS01_FISSA2", "SS01_GRUPPO1", "SS01_GRUPPO2", "SS01_GRUPPO3"})
        sys[QLatin1String(flag)] = 0;
    return sys;
}

// width is the page width and setupWidth the page-setup width at which number boxes wrap; the page
// height is 770.
mStampa::Testata testata(const QVariantMap& sys, int width = 540, int setupWidth = 540, int page = 1)
{
    return mStampa::TestataProspetto(sys, kColour, QSize(width, 770), setupWidth, page, kLogo);
}

QList<SheetItem> ofKind(const QList<SheetItem>& items, Kind kind)
{
    QList<SheetItem> found;
    for (const SheetItem& item : items) {
        if (item.kind == kind)
            found.append(item);
    }
    return found;
}

// The left-aligned texts with their baselines.
QList<std::pair<QString, QPointF>> texts(const QList<SheetItem>& items)
{
    QList<std::pair<QString, QPointF>> found;
    for (const SheetItem& item : ofKind(items, Kind::Testo))
        found.append({item.text, item.at});
    return found;
}

// The texts below the rule of the chosen numbers, where the conditions stand.
QList<std::pair<QString, QPointF>> conditionTexts(const QList<SheetItem>& items)
{
    QList<std::pair<QString, QPointF>> found;
    for (const auto& text : texts(items)) {
        // Without wrapped number boxes, the rule under the chosen numbers is at 115, so baselines
        // below it belong to condition cells.
        if (text.second.y() > 115)
            found.append(text);
    }
    return found;
}

QList<double> ruleHeights(const QList<SheetItem>& items)
{
    QList<double> heights;
    for (const SheetItem& item : ofKind(items, Kind::Riga)) {
        // Every rule starts at x = 10 and is horizontal, so its height alone identifies it.
        EXPECT_EQ(item.line.x1(), 10);
        EXPECT_EQ(item.line.y1(), item.line.y2());
        heights.append(item.line.y1());
    }
    return heights;
}

}  // namespace

TEST(SummarySheetLayout, HeaderWithoutConditions)
{
    // With no conditions, the body starts at 135: 20 below the single rule at 115.
    const mStampa::Testata header = testata(sistema(), 540, 540, 2);
    EXPECT_EQ(header.corpo, 135);

    const QList<SheetItem> frame = ofKind(header.items, Kind::Cornice);
    ASSERT_FALSE(frame.isEmpty());
    // The first frame is the page outline; the frames after it are the number boxes, checked below
    // as frame[i + 1].
    EXPECT_EQ(frame[0].rect, QRectF(0, 0, 540, 770));
    EXPECT_EQ(frame[0].colour, kColour);
    const QList<SheetItem> band = ofKind(header.items, Kind::Fascia);
    ASSERT_EQ(band.size(), 1);
    EXPECT_EQ(band[0].rect, QRectF(0, 0, 540, 42));
    EXPECT_EQ(band[0].colour, kColour);
    const QList<SheetItem> logo = ofKind(header.items, Kind::Logo);
    ASSERT_EQ(logo.size(), 1);
    // The logo is right-aligned in the 42-high band: 540 - 4 - 190 = 346, with top 2.
    EXPECT_EQ(logo[0].rect, QRectF(346, 2, 190, 38));

    const QList<std::pair<QString, QPointF>> expected = {
        {QStringLiteral("Data: 05/03/2024"), {10, 17}},      {QStringLiteral("Pagina: 2"), {10, 36}},
        {QStringLiteral("Nome sistema: Prova"), {10, 60}},  {QStringLiteral("Totale Numeri: 6"), {10, 80}},
        {QStringLiteral("Numeri scelti: "), {10, 105}},
    };
    EXPECT_EQ(texts(header.items), expected);
    for (const SheetItem& item : ofKind(header.items, Kind::Testo)) {
        EXPECT_EQ(item.size, 12);
        // Texts on the band, with a baseline above 40, are white; the others are black.
        EXPECT_EQ(item.colour, item.at.y() < 40 ? 0xFFFFFFu : 0u) << qPrintable(item.text);
    }
    const QList<SheetItem> right = ofKind(header.items, Kind::TestoADestra);
    ASSERT_EQ(right.size(), 2);
    EXPECT_EQ(right[0].text, QStringLiteral("Totale colonne: 1234567"));
    // Right-aligned texts end at 530, the page width less a margin of 10.
    EXPECT_EQ(right[0].at, QPointF(530, 60));
    EXPECT_EQ(right[1].text, QStringLiteral("Garanzia del: 4 con 5 numeri esatti."));
    EXPECT_EQ(right[1].at, QPointF(530, 80));

    // One box per chosen number, as stored, and a single rule below them.
    const QList<SheetItem> numbers = ofKind(header.items, Kind::TestoCentrato);
    const QStringList stored = {"3", "7", "12", "25", "40", "55"};
    ASSERT_EQ(numbers.size(), stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(numbers[i].text, stored[i]);
        // Box i starts at 90 + 20 i; the sixth box, 55, is at 190. Each box is 20 square with top
        // 90, and its text baseline is at 107.
        EXPECT_EQ(numbers[i].rect, QRectF(90 + 20 * i, 90, 20, 20));
        EXPECT_EQ(numbers[i].at.y(), 107);
        EXPECT_EQ(frame[i + 1].rect, QRectF(90 + 20 * i, 90, 20, 20));
    }
    EXPECT_EQ(ruleHeights(header.items), QList<double>{115});
    EXPECT_EQ(ofKind(header.items, Kind::Riga)[0].line.x2(), 530);
}

TEST(SummarySheetLayout, ConditionCellsRunAcrossThePageAndGroupsTakeALineEach)
{
    using Texts = QList<std::pair<QString, QPointF>>;
    // Takes the map by value and overrides the listed keys, so each case builds on an earlier map
    // without changing it.
    const auto on = [](QVariantMap sys, const QList<std::pair<const char*, QVariant>>& values) {
        for (const auto& value : values)
            sys[QLatin1String(value.first)] = value.second;
        return sys;
    };
    const QVariantMap somma = on(sistema(), {{"SS01_SOMMA_MIN_MAX", 1}, {"SS01_SOMMA_MIN_VAL", 60}, {"SS01_SOMMA_MAX_VAL", 200}});
    const QVariantMap quattro = on(somma, {{"SS01_DISTANZA_MIN", 1}, {"SS01_DISTANZA_MIN_VAL", 4},
                                           {"SS01_Grp_12_22", 1}, {"SS01_Grp_12_22_MIN", 0}, {"SS01_Grp_12_22_MAX", 2},
                                           {"SS01_FISSA2", 1}, {"SS01_FISSA2_NUM", 33}});
    const QVariantMap tre = on(quattro, {{"SS01_FISSA2", 0}});
    const QVariantMap gruppi = on(somma, {{"SS01_GRUPPO1", 1}, {"SS01_GRUPPO1_NUMS", "1-2-3"}, {"SS01_GRUPPO1_MIN", 0},
                                          {"SS01_GRUPPO1_MAX", 2}, {"SS01_GRUPPO3", 1}, {"SS01_GRUPPO3_NUMS", "40-41"},
                                          {"SS01_GRUPPO3_MIN", 1}, {"SS01_GRUPPO3_MAX", 1}});
    const QString sommaText = QStringLiteral("Somma: 60 - 200");
    const struct {
        const char* name;
        QVariantMap sys;
        int width;
        Texts cells;
        QList<double> rules;
        int corpo;
    } cases[] = {
        {"one condition", somma, 540, {{sommaText, {10, 130}}}, {115, 135}, 155},
        {"a flag other than 1 is off", on(somma, {{"SS01_SOMMA_MIN_MAX", 2}}), 540, {}, {115}, 135},
        {"three cells fit where W is 560", quattro, 560,
         {{sommaText, {10, 130}}, {QStringLiteral("Distanza Minima: 4"), {190, 130}},
          {QStringLiteral("Gruppo (12-22): 0 - 2"), {370, 130}}, {QStringLiteral("Fissa 2: 33"), {10, 145}}},
         {115, 150}, 170},
        {"the third cell wraps where W is 540", tre, 540,
         {{sommaText, {10, 130}}, {QStringLiteral("Distanza Minima: 4"), {190, 130}},
          {QStringLiteral("Gruppo (12-22): 0 - 2"), {10, 145}}},
         {115, 150}, 170},
        {"a wrapped last cell keeps the rule 5 below it", tre, 560,
         {{sommaText, {10, 130}}, {QStringLiteral("Distanza Minima: 4"), {190, 130}},
          {QStringLiteral("Gruppo (12-22): 0 - 2"), {370, 130}}},
         {115, 135}, 155},
        {"groups below a condition", gruppi, 540,
         {{sommaText, {10, 130}}, {QStringLiteral("Gruppo 1 [1-2-3]: 0 - 2"), {10, 145}},
          {QStringLiteral("Gruppo 3 [40-41]: 1 - 1"), {10, 160}}},
         {115, 165}, 185},
        {"a group alone", on(sistema(), {{"SS01_GRUPPO2", 1}, {"SS01_GRUPPO2_NUMS", "9"}, {"SS01_GRUPPO2_MIN", 1},
                                         {"SS01_GRUPPO2_MAX", 1}}), 540,
         {{QStringLiteral("Gruppo 2 [9]: 1 - 1"), {10, 130}}}, {115, 135}, 155},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const mStampa::Testata header = testata(c.sys, c.width, c.width);
        EXPECT_EQ(conditionTexts(header.items), c.cells);
        EXPECT_EQ(ruleHeights(header.items), c.rules);
        EXPECT_EQ(header.corpo, c.corpo);
    }
}

TEST(SummarySheetLayout, ConditionTexts)
{
    QVariantMap all = sistema();
    const QList<std::pair<const char*, int>> values = {
        {"SS01_SOMMA_MIN_MAX", 1}, {"SS01_SOMMA_MIN_VAL", 50}, {"SS01_SOMMA_MAX_VAL", 150},
        {"SS01_PARI_DISP", 1}, {"SS01_DISTANZA_MIN", 1}, {"SS01_DISTANZA_MIN_VAL", 3},
        {"SS01_DISTANZA_MAX", 1}, {"SS01_DISTANZA_MAX_VAL", 40}, {"SS01_GEMELLI", 1},
        {"SS01_GEMELLI_MIN", 0}, {"SS01_GEMELLI_MAX", 1}, {"SS01_FISSA1", 1}, {"SS01_FISSA1_NUM", 8},
    };
    for (const auto& value : values)
        all[QLatin1String(value.first)] = value.second;
    for (const char* range : {"01_11", "12_22", "23_33", "34_44", "45_55"}) {
        const QString key = QStringLiteral("SS01_Grp_") + QLatin1String(range);
        all[key] = 1;
        all[key + QStringLiteral("_MIN")] = 1;
        all[key + QStringLiteral("_MAX")] = 3;
    }
    // The expected order is the layout's own, not the map's alphabetical key order; in key order,
    // DISTANZA_MAX would come before DISTANZA_MIN.
    const QStringList expected = {
        "Somma: 50 - 150", "Pari/Disp.:", "Distanza Minima: 3", "Distanza Massima: 40", "Gruppo (01-11): 1 - 3",
        "Gruppo (12-22): 1 - 3", "Gruppo (23-33): 1 - 3", "Gruppo (34-44): 1 - 3", "Gruppo (45-55): 1 - 3",
        "Gemelli: 0 - 1", "Fissa 1: 8",
    };
    QStringList printed;
    for (const auto& text : conditionTexts(testata(all).items))
        printed.append(text.first);
    EXPECT_EQ(printed, expected);

    // Each SS01_PARI_DISP_ suffix set to 1 is listed after the label, joined with commas.
    const struct {
        QStringList splits;
        const char* text;
    } splits[] = {
        {{"05", "23"}, "Pari/Disp.: 05,23"},
        {{"05", "14", "23", "32", "41", "50"}, "Pari/Disp.: 05,14,23,32,41,50"},
        {{"50"}, "Pari/Disp.: 50"},
    };
    for (const auto& s : splits) {
        QVariantMap sys = sistema();
        sys[QStringLiteral("SS01_PARI_DISP")] = 1;
        for (const QString& split : s.splits)
            sys[QStringLiteral("SS01_PARI_DISP_") + split] = 1;
        ASSERT_EQ(conditionTexts(testata(sys).items).size(), 1);
        EXPECT_EQ(conditionTexts(testata(sys).items)[0].first, QLatin1String(s.text));
    }
}

TEST(SummarySheetLayout, NumberBoxesWrapAtThePageSetupsWidthOnlyWhileNumbersFollow)
{
    const struct {
        const char* numeri;
        int setupWidth;
        QList<QPointF> corners;  // bottom-left corner of each box
        double rule;
    } cases[] = {
        {"1,2,3,4,5", 200, {{90, 110}, {110, 110}, {130, 110}, {150, 110}, {170, 110}}, 115},
        {"1,2,3,4,5,6", 200, {{90, 110}, {110, 110}, {130, 110}, {150, 110}, {170, 110}, {90, 134}}, 139},
        {"1, 2,03", 540, {{90, 110}, {110, 110}, {130, 110}}, 115},
        {"", 540, {}, 115},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numeri);
        QVariantMap sys = sistema();
        sys[QStringLiteral("SS01_NUMERI")] = QString::fromLatin1(c.numeri);
        const mStampa::Testata header = testata(sys, 540, c.setupWidth);
        const QList<SheetItem> numbers = ofKind(header.items, Kind::TestoCentrato);
        QList<QPointF> corners;
        QStringList printed;
        for (const SheetItem& item : numbers) {
            corners.append(item.rect.bottomLeft());
            printed.append(item.text);
        }
        EXPECT_EQ(corners, c.corners);
        if (!corners.isEmpty()) {
            EXPECT_EQ(printed, QString::fromLatin1(c.numeri).split(QLatin1Char(','))) << "printed as stored";
        }
        EXPECT_EQ(ruleHeights(header.items), QList<double>{c.rule});
        EXPECT_EQ(header.corpo, c.rule + 20);
    }
}

TEST(SummarySheetLayout, RowsRunDownBandsThenAcrossThenOntoANewPage)
{
    QList<int> pages;
    // The callback receives the number of the page being opened and returns that page's body top;
    // here it is called only once the first page is full.
    mStampa::CorpoProspetto body(QSize(540, 770), 135, [&](int page) {
        pages.append(page);
        return 200;
    });
    QList<QPoint> rows;
    // Rows step 20 down a band, from 135 to 755, so 32 rows fit in a band. Bands are 96 apart, at
    // x = 10, 106, 202, 298 and 394, so five bands hold 160 rows.
    for (int i = 0; i < 160; ++i)
        rows.append(body.Prossima());
    EXPECT_EQ(rows[0], QPoint(10, 135));
    EXPECT_EQ(rows[31], QPoint(10, 755));
    EXPECT_EQ(rows[32], QPoint(106, 135));
    EXPECT_EQ(rows[64], QPoint(202, 135));
    EXPECT_EQ(rows[96], QPoint(298, 135));
    EXPECT_EQ(rows[128], QPoint(394, 135));
    EXPECT_EQ(rows[159], QPoint(394, 755));
    EXPECT_TRUE(pages.isEmpty()) << "160 columns fill one page";

    // The 161st row opens page 2 at the callback's top of 200. That band then holds rows from 200
    // to 760, and the next band starts at 135, the first page's body top, not at 200.
    EXPECT_EQ(body.Prossima(), QPoint(10, 200));
    EXPECT_EQ(pages, QList<int>{2});
    for (int i = 0; i < 28; ++i)
        body.Prossima();
    EXPECT_EQ(body.Prossima(), QPoint(106, 135)) << "a new band starts at the first page's body top";
}

TEST(SummarySheetLayout, ARowIsABoxOfFiveCells)
{
    // The given point is the row's bottom-left corner. The box is 80 by 16, with top 135 - 16 =
    // 119, and it is split into 16-wide cells. Dividers are drawn at x = 26, 42, 58 and 74, from
    // 134 up to 119. Each number is centred in its cell, at size 9 with baseline 133.
    const QList<SheetItem> items =
        mStampa::RigaProspetto(QPoint(10, 135), {QStringLiteral("1"), "12", "23", "34", "55"});
    const QList<SheetItem> box = ofKind(items, Kind::Cornice);
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box[0].rect, QRectF(10, 119, 80, 16));
    QList<QLineF> borders;
    for (const SheetItem& item : ofKind(items, Kind::Riga))
        borders.append(item.line);
    EXPECT_EQ(borders, (QList<QLineF>{{26, 134, 26, 119}, {42, 134, 42, 119}, {58, 134, 58, 119}, {74, 134, 74, 119}}));
    const QList<SheetItem> numbers = ofKind(items, Kind::TestoCentrato);
    ASSERT_EQ(numbers.size(), 5);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(numbers[j].rect, QRectF(10 + 16 * j, 119, 16, 16));
        EXPECT_EQ(numbers[j].at.y(), 133);
        EXPECT_EQ(numbers[j].size, 9);
    }
    EXPECT_EQ(numbers[0].text, QStringLiteral("1"));
}
