/*
 * Drives the custom buttons with synthetic enter, leave, press and release events, then checks
 * their flags, the Action signal and their rendered pixels. The fill colour shows the state, with
 * disabled taking precedence over pressed and pressed over hovered. Push raises Action directly
 * without touching that state. The image button draws its icon centred over the same fill. The tab
 * button adds a selected state with its own fill, an outline whose bottom edge is open and a click
 * that only raises Action when it selects an unselected tab.
 */
#include "ui/cust_button.h"
#include "ui/cust_image_button.h"
#include "ui/cust_tab_button.h"

#include "support/widget_events.h"

#include <gtest/gtest.h>

using namespace WidgetEvents;

namespace {

// Expected fills: normal, hovered, pressed and disabled.
constexpr QRgb kBlue = 0x0F7FFE;
constexpr QRgb kOver = 0x2BA5FE;
constexpr QRgb kDown = 0x0D6FDF;
constexpr QRgb kDisabled = 0xC0C0C0;

// A fill pixel well away from the centred caption.
QRgb FillOf(QWidget* button)
{
    // Column 4 at mid-height hits the fill inside the outline, away from the centred caption text.
    return Pixel(Render(button), 4, button->height() / 2);
}

}  // namespace

TEST(CustButton, LookFollowsDisabledThenPressedThenHovered)
{
    CustButton button;
    button.resize(150, 30);
    EXPECT_EQ(FillOf(&button), kBlue);
    Enter(&button);
    EXPECT_TRUE(button.bIsOver);
    EXPECT_EQ(FillOf(&button), kOver);
    Press(&button, QPointF(10, 10));
    EXPECT_TRUE(button.bIsDown);
    EXPECT_EQ(FillOf(&button), kDown);
    button.setEnabled(false);
    EXPECT_EQ(FillOf(&button), kDisabled);
}

TEST(CustButton, OutlineLiesOnTheEdgesAndCornersShowTheWindow)
{
    CustButton button;
    button.resize(150, 30);
    button.ColorBorder = QColor(QRgb(0xFF0000));
    button.ColorBorderDisable = QColor(QRgb(0x00FF00));
    QImage image = Render(&button);
    EXPECT_EQ(Pixel(image, 75, 0), 0xFF0000u);
    EXPECT_EQ(Pixel(image, 75, 29), 0xFF0000u);
    EXPECT_EQ(Pixel(image, 0, 15), 0xFF0000u);
    EXPECT_EQ(Pixel(image, 149, 15), 0xFF0000u);
    // The rounded corner leaves the corner pixel unpainted by the outline.
    EXPECT_NE(Pixel(image, 0, 0), 0xFF0000u);
    button.setEnabled(false);
    image = Render(&button);
    EXPECT_EQ(Pixel(image, 75, 0), 0x00FF00u);
}

TEST(CustButton, ReleaseOutsideStillCompletesTheClick)
{
    CustButton button;
    button.resize(150, 30);
    int action = 0;
    QObject::connect(&button, &CustButton::Action, [&action] { ++action; });
    Enter(&button);
    Press(&button, QPointF(10, 10));
    // Leaving clears the hover flag but keeps the press, so the later release counts.
    Leave(&button);
    EXPECT_FALSE(button.bIsOver);
    EXPECT_TRUE(button.bIsDown);
    // The release point lies far outside the button and still completes the click.
    Release(&button, QPointF(400, -50));
    EXPECT_EQ(action, 1);
    EXPECT_FALSE(button.bIsDown);
}

TEST(CustButton, DisabledBetweenPressAndReleaseStaysPressed)
{
    CustButton button;
    button.resize(150, 30);
    int action = 0;
    QObject::connect(&button, &CustButton::Action, [&action] { ++action; });
    Press(&button, QPointF(10, 10));
    button.setEnabled(false);
    // While disabled the release is ignored, so no Action is raised and the button stays down.
    // Entering does not set the hover flag either.
    Release(&button, QPointF(10, 10));
    Enter(&button);
    EXPECT_EQ(action, 0);
    EXPECT_TRUE(button.bIsDown);
    EXPECT_FALSE(button.bIsOver);

    button.setEnabled(true);
    // The pressed state left over from before shows again once the button is re-enabled.
    EXPECT_EQ(FillOf(&button), kDown);
    Press(&button, QPointF(10, 10));
    Release(&button, QPointF(10, 10));
    EXPECT_EQ(action, 1);
    EXPECT_EQ(FillOf(&button), kBlue);
}

TEST(CustButton, PushRaisesActionWithoutChangingState)
{
    CustButton button;
    button.resize(150, 30);
    button.setEnabled(false);
    int action = 0;
    QObject::connect(&button, &CustButton::Action, [&action] { ++action; });
    // Push works even on a disabled button and must leave the pixels unchanged.
    const QImage before = Render(&button);
    button.Push();
    EXPECT_EQ(action, 1);
    EXPECT_FALSE(button.bIsDown);
    EXPECT_FALSE(button.bIsOver);
    EXPECT_EQ(Render(&button), before);
}

TEST(CustButton, OtherMouseButtonsDoNotClick)
{
    CustButton button;
    button.resize(150, 30);
    int action = 0;
    QObject::connect(&button, &CustButton::Action, [&action] { ++action; });
    // Only the left button presses, so a right-button press sets no flag and raises nothing.
    Press(&button, QPointF(10, 10), Qt::RightButton);
    Release(&button, QPointF(10, 10), Qt::RightButton);
    EXPECT_EQ(action, 0);
    EXPECT_FALSE(button.bIsDown);
}

TEST(CustButton, CaptionIsStoredAndDrawnInItsColour)
{
    CustButton button;
    button.resize(150, 30);
    // The default caption is checked exactly as it stands.
    EXPECT_EQ(button.Caption(), QStringLiteral("Custom Buttom"));
    button.SetCaption(QString());
    const QImage empty = Render(&button);
    button.SetCaption(QStringLiteral("Salva"));
    EXPECT_EQ(button.Caption(), QStringLiteral("Salva"));
    EXPECT_NE(Render(&button), empty);
}

TEST(CustImageButton, DrawsTheIconCentredAndClicksLikeAButton)
{
    CustImageButton button;
    button.resize(120, 60);
    QPixmap icon(20, 10);
    icon.fill(QColor(QRgb(0x00FF00)));
    button.Icon = icon;
    QImage image = Render(&button);
    // A 20 x 10 icon in a 120 x 60 button starts at ((120 - 20) / 2, (60 - 10) / 2) = (50, 25) and
    // ends at (69, 34). The pixels just outside those edges show the blue fill.
    EXPECT_EQ(Pixel(image, 50, 25), 0x00FF00u);
    EXPECT_EQ(Pixel(image, 69, 34), 0x00FF00u);
    EXPECT_EQ(Pixel(image, 49, 25), kBlue);
    EXPECT_EQ(Pixel(image, 70, 34), kBlue);

    int action = 0;
    QObject::connect(&button, &CustImageButton::Action, [&action] { ++action; });
    Enter(&button);
    EXPECT_EQ(Pixel(Render(&button), 5, 30), kOver);
    Click(&button, QPointF(5, 5));
    button.Push();
    // One click and one Push give two Actions.
    EXPECT_EQ(action, 2);

    button.Icon = QPixmap();
    // With an empty icon the centre shows the hover fill, since the pointer is still over the
    // button.
    EXPECT_EQ(Pixel(Render(&button), 60, 30), kOver);
}

TEST(CustTabButton, ClickSelectsAnUnselectedTabOnce)
{
    CustTabButton tab;
    tab.resize(120, 30);
    int action = 0;
    QObject::connect(&tab, &CustTabButton::Action, [&action] { ++action; });
    Click(&tab, QPointF(10, 10));
    EXPECT_TRUE(tab.Selected());
    EXPECT_EQ(action, 1);
    EXPECT_FALSE(tab.bIsDown);
    // A click on a tab that is already selected raises nothing, but it still releases the pressed
    // flag.
    Click(&tab, QPointF(10, 10));
    EXPECT_EQ(action, 1);
    EXPECT_FALSE(tab.bIsDown);
}

TEST(CustTabButton, PushSelectsAndRaisesEvenWhenSelectedOrDisabled)
{
    CustTabButton tab;
    tab.resize(120, 30);
    tab.setEnabled(false);
    int action = 0;
    QObject::connect(&tab, &CustTabButton::Action, [&action] { ++action; });
    tab.Push();
    tab.Push();
    EXPECT_TRUE(tab.Selected());
    EXPECT_EQ(action, 2);
    // Deselecting programmatically raises no Action.
    tab.SetSelected(false);
    EXPECT_EQ(action, 2);
}

TEST(CustTabButton, SelectedLookAndOpenBottom)
{
    CustTabButton tab;
    tab.resize(120, 30);
    tab.ColorBorderUnselected = QColor(QRgb(0xFF0000));
    tab.ColorBorderSelected = QColor(QRgb(0x00FF00));
    QImage image = Render(&tab);
    EXPECT_EQ(Pixel(image, 5, 20), kBlue);
    EXPECT_EQ(Pixel(image, 0, 20), 0xFF0000u);
    // The bottom-right pixel is outline, because the side edges run to the bottom while the bottom
    // edge itself is left open.
    EXPECT_EQ(Pixel(image, 119, 29), 0xFF0000u);
    EXPECT_EQ(Pixel(image, 60, 0), 0xFF0000u);
    EXPECT_EQ(Pixel(image, 60, 29), kBlue) << "the bottom edge is open";
    EXPECT_NE(Pixel(image, 0, 0), 0xFF0000u) << "the top corners are rounded";

    tab.SetSelected(true);
    image = Render(&tab);
    EXPECT_EQ(Pixel(image, 5, 20), 0x64C2DCu);
    EXPECT_EQ(Pixel(image, 0, 20), 0x00FF00u);
    EXPECT_EQ(Pixel(image, 60, 29), 0x64C2DCu);

    Enter(&tab);
    EXPECT_EQ(Pixel(Render(&tab), 5, 20), kOver) << "hover overrides the selected fill";
    tab.setEnabled(false);
    EXPECT_EQ(Pixel(Render(&tab), 5, 20), kDisabled);
}
