/*
 * Checks the two ToggleBox kinds, check box and option box. Both toggle on Push, store the new
 * value and then raise Action, and a BeforeAction hook can veto the toggle. They differ in two
 * ways: assigning a value raises Action only on the check box, and a disabled check box greys its
 * caption and fill, while a disabled option box keeps them. The look tests give both boxes the
 * same 150 x 20 size and colours, read pixels from the render, and treat 0xFF00FF, or black where
 * it is passed to Render, as unpainted.
 */
#include "ui/cont_check_box.h"
#include "ui/cont_optional_box.h"

#include "support/widget_events.h"

#include <gtest/gtest.h>

using namespace WidgetEvents;

namespace {

// The look the windows build their boxes with.
template <typename Box>
void BuildAsTheWindowsDo(Box& box)
{
    box.resize(150, 20);
    box.ColorBorder = QColor(QRgb(0x666666));
    box.ColorBackCheck = QColor(QRgb(0xFFFFFF));
    box.ColorCheck = QColor(QRgb(0x0F7FFE));
}

}  // namespace

TEST(ToggleBoxes, PushTogglesAndRaisesActionAfterStoring)
{
    contCheckBox check;
    contOptionalBox option;
    for (ToggleBox* box : {static_cast<ToggleBox*>(&check), static_cast<ToggleBox*>(&option)}) {
        QList<bool> seen;
        // Reading Value inside the handler shows the value is already stored when Action fires:
        // first true, then false.
        QObject::connect(box, &ToggleBox::Action, [&seen, box] { seen.append(box->Value()); });
        box->Push();
        box->Push();
        EXPECT_EQ(seen, (QList<bool>{true, false})) << box->metaObject()->className();
    }
}

TEST(ToggleBoxes, BeforeActionVetoesTheToggle)
{
    contOptionalBox option;
    int actions = 0;
    QObject::connect(&option, &ToggleBox::Action, [&actions] { ++actions; });
    // The forecast window's radio behaviour: an option that is on cannot be switched off.
    option.BeforeAction = [&option] { return option.Value(); };
    // The option starts off, so the first Push passes the veto and raises Action. The second is
    // blocked, and the value stays true.
    option.Push();
    EXPECT_TRUE(option.Value());
    option.Push();
    EXPECT_TRUE(option.Value());
    EXPECT_EQ(actions, 1);
}

TEST(ToggleBoxes, AssigningValueRaisesActionOnlyOnTheCheckBox)
{
    contCheckBox check;
    contOptionalBox option;
    int checkActions = 0;
    int optionActions = 0;
    QObject::connect(&check, &ToggleBox::Action, [&checkActions] { ++checkActions; });
    QObject::connect(&option, &ToggleBox::Action, [&optionActions] { ++optionActions; });
    // The check box raises Action on each of its three assignments, even when the value does not
    // change. The option box raises none.
    check.SetValue(false);
    check.SetValue(true);
    check.SetValue(true);
    option.SetValue(true);
    option.SetValue(false);
    EXPECT_EQ(checkActions, 3);
    EXPECT_EQ(optionActions, 0);
    EXPECT_TRUE(check.Value());
}

TEST(ToggleBoxes, ClickTogglesOnlyWhenReleasedOverTheBox)
{
    contCheckBox check;
    BuildAsTheWindowsDo(check);
    int actions = 0;
    QObject::connect(&check, &ToggleBox::Action, [&actions] { ++actions; });
    Enter(&check);
    EXPECT_TRUE(check.IsOver);
    // A press and release over the box toggles it.
    Click(&check, QPointF(10, 10));
    EXPECT_TRUE(check.Value());
    EXPECT_EQ(actions, 1);

    Press(&check, QPointF(10, 10));
    Leave(&check);
    // Released at x = 200, past the 150-pixel width, after leaving, the box neither toggles nor
    // raises Action.
    Release(&check, QPointF(200, 10));
    EXPECT_TRUE(check.Value());
    EXPECT_EQ(actions, 1);
}

TEST(ToggleBoxes, DisabledBoxIgnoresTheMouseButNotPush)
{
    contCheckBox check;
    BuildAsTheWindowsDo(check);
    check.setEnabled(false);
    Enter(&check);
    // A disabled box does not track hover, and it ignores clicks, but Push still toggles it.
    EXPECT_FALSE(check.IsOver);
    Click(&check, QPointF(10, 10));
    EXPECT_FALSE(check.Value());
    check.Push();
    EXPECT_TRUE(check.Value());
}

TEST(ToggleBoxes, CheckBoxLook)
{
    contCheckBox check;
    BuildAsTheWindowsDo(check);
    check.ColorDisabled = QColor(QRgb(0xC0C0C0));
    QImage image = Render(&check);
    // The 2-pixel outline covers x = 1 and 2 and leaves column 0 unpainted.
    EXPECT_EQ(Pixel(image, 1, 10), 0x666666u) << "outline";
    EXPECT_EQ(Pixel(image, 2, 10), 0x666666u) << "outline, second pixel of the pen";
    EXPECT_EQ(Pixel(image, 10, 10), 0xFFFFFFu) << "inner fill";
    EXPECT_EQ(Pixel(image, 0, 10), 0xFF00FFu) << "the window shows around the mark";

    check.SetValue(true);
    image = Render(&check);
    // The checked mark fills 12 pixels from (4, 4) to (15, 15), leaving the white gap at x = 3.
    EXPECT_EQ(Pixel(image, 4, 4), 0x0F7FFEu);
    EXPECT_EQ(Pixel(image, 15, 15), 0x0F7FFEu);
    EXPECT_EQ(Pixel(image, 3, 10), 0xFFFFFFu) << "the mark is 12 pixels at (4, 4)";

    check.setEnabled(false);
    image = Render(&check);
    // Disabled, the mark turns to the outline colour and the gap to ColorDisabled.
    EXPECT_EQ(Pixel(image, 10, 10), 0x666666u) << "a disabled mark takes the outline colour";
    EXPECT_EQ(Pixel(image, 3, 10), 0xC0C0C0u) << "on the disabled fill";
}

TEST(ToggleBoxes, OptionBoxLook)
{
    contOptionalBox option;
    BuildAsTheWindowsDo(option);
    option.OffsetCheck = 2;
    EXPECT_EQ(Pixel(Render(&option), 10, 10), 0xFFFFFFu);
    option.SetValue(true);
    EXPECT_EQ(Pixel(Render(&option), 10, 10), 0x0F7FFEu);
    option.setEnabled(false);
    QImage image = Render(&option);
    // Disabled and on, the option's mark takes the outline colour. Disabled and off, it keeps its
    // white fill.
    EXPECT_EQ(Pixel(image, 10, 10), 0x666666u);
    option.SetValue(false);
    EXPECT_EQ(Pixel(Render(&option), 10, 10), 0xFFFFFFu) << "a disabled option keeps its fill";
}

TEST(ToggleBoxes, MarkOnTheRightSide)
{
    contCheckBox check;
    BuildAsTheWindowsDo(check);
    check.SetCaption(QString());
    check.CheckSide = ToggleBox::EnumCheckSide::Right;
    check.SetValue(true);
    const QImage image = Render(&check);
    // With the mark on the right of a 150-pixel box, its outline appears at x = 131 and its fill
    // at 140, and the left side stays unpainted.
    EXPECT_EQ(Pixel(image, 131, 10), 0x666666u);
    EXPECT_EQ(Pixel(image, 140, 10), 0x0F7FFEu);
    EXPECT_EQ(Pixel(image, 10, 10), 0xFF00FFu);
}

TEST(ToggleBoxes, EmptyCaptionDrawsNothingBesideTheMark)
{
    contCheckBox check;
    BuildAsTheWindowsDo(check);
    check.SetCaption(QString());
    const QImage image = Render(&check);
    // Without a caption, nothing is drawn right of x = 21.
    for (int x = 21; x < 150; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(Pixel(image, x, y), 0xFF00FFu) << x << "," << y;
}

namespace {

// Colours found in the caption area, right of the mark, over a black background.
QList<QRgb> CaptionColours(QWidget* box)
{
    const QImage image = Render(box, Qt::black);
    QList<QRgb> colours;
    // The scan starts at x = 23, past the mark, and skips black. What remains is the caption's
    // ink, antialiased shades included.
    for (int x = 23; x < box->width(); ++x) {
        for (int y = 0; y < box->height(); ++y) {
            const QRgb colour = Pixel(image, x, y);
            if (colour != 0 && !colours.contains(colour))
                colours.append(colour);
        }
    }
    return colours;
}

}  // namespace

TEST(ToggleBoxes, DisabledCaptionColours)
{
    contCheckBox check;
    contOptionalBox option;
    for (ToggleBox* box : {static_cast<ToggleBox*>(&check), static_cast<ToggleBox*>(&option)}) {
        BuildAsTheWindowsDo(*box);
        box->SetCaption(QStringLiteral("Somma"));
        box->ColorText = QColor(QRgb(0xFF0000));
        box->setEnabled(false);
    }
    check.ColorDisabled = QColor(QRgb(0x00FF00));

    const QList<QRgb> checkColours = CaptionColours(&check);
    ASSERT_FALSE(checkColours.isEmpty());
    for (const QRgb colour : checkColours)
        EXPECT_EQ(colour & 0xFF00FF, 0u) << "a disabled check box writes its caption in ColorDisabled";

    const QList<QRgb> optionColours = CaptionColours(&option);
    ASSERT_FALSE(optionColours.isEmpty());
    for (const QRgb colour : optionColours)
        EXPECT_EQ(colour & 0x00FFFF, 0u) << "a disabled option box keeps ColorText";
}

TEST(ToggleBoxes, CaptionEndsBeforeAMarkOnTheRight)
{
    contCheckBox check;
    BuildAsTheWindowsDo(check);
    check.ColorText = QColor(QRgb(0xFF0000));
    check.SetCaption(QStringLiteral("Somma"));
    check.CheckSide = ToggleBox::EnumCheckSide::Right;
    const QImage image = Render(&check, Qt::black);
    bool inked = false;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 127; ++x)
            inked = inked || Pixel(image, x, y) != 0;
        // x = 127 to 129 must stay black, while some ink has to appear before them.
        for (int x = 127; x < 130; ++x)
            EXPECT_EQ(Pixel(image, x, y), 0u) << "the caption ends 3 pixels before the mark, at " << x << "," << y;
    }
    EXPECT_TRUE(inked);
}
