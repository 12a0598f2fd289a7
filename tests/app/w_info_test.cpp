/*
 * Tests the about box that wInfo builds from an archive version and a user-data version: the text
 * of its labels, its fixed frameless size and border, its centring on the primary screen, and its
 * three ways of closing. A RecordingUrlOpener lives through each closing case, and its addresses
 * list shows what the review button asked to open.
 */
#include "ui/rectangle_shape.h"
#include "app/w_info.h"
#include "support/recording_url_opener.h"
#include "ui/cust_button.h"
#include "ui/cust_image_button.h"

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(wInfo, ShowsVersionsBuildDateAndTheCurrentYear)
{
    // Each case pairs the two version strings with the bracketed text lblVersDB must show; an
    // empty archive version leaves only the hyphen, so "" and "5.10" give "(-5.10)".
    const struct {
        const char* archive;
        const char* user;
        const char* shown;
    } cases[] = {{"5.10", "5.10", "(5.10-5.10)"}, {"", "5.10", "(-5.10)"}};
    for (const auto& c : cases) {
        wInfo window(QString::fromLatin1(c.archive), QString::fromLatin1(c.user));
        EXPECT_EQ(window.lblVersDB->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(window.lblVersion->text(), QStringLiteral("Ver. 5.10 del 19/04/2024"));
        EXPECT_EQ(window.lblTitle->text(), QStringLiteral("Quintaroll"));
        // The year is filled in when the box is built: the current year must appear and the
        // literal YYYY must be gone.
        EXPECT_TRUE(window.lblCopyright->text().contains(QString::number(QDate::currentDate().year())));
        EXPECT_FALSE(window.lblCopyright->text().contains(QStringLiteral("YYYY")));
        // right() is inclusive, so adding one gives the x where the label ends; with right
        // alignment the text ends there whatever its length.
        EXPECT_EQ(window.lblVersDB->geometry().right() + 1, 570);
        EXPECT_TRUE(window.lblVersDB->alignment().testFlag(Qt::AlignRight));
    }
}

TEST(wInfo, IsAFramelessFixedBoxOutlinedByItsBorder)
{
    wInfo window(QStringLiteral("5.10"), QStringLiteral("5.10"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.size(), QSize(580, 350));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.rctBorder->geometry(), QRect(0, 0, 580, 350));
    // The push button spans x -150 to -71 and y -100 to -79, so it lies wholly outside the window.
    EXPECT_EQ(window.pushChiudi->geometry(), QRect(-150, -100, 80, 22));
    EXPECT_TRUE(window.windowTitle().isEmpty());

    QWidget owner;
    owner.setGeometry(0, 0, 200, 100);
    // Even with a small owner at the origin, the box must centre on the primary screen's available
    // area, not on its owner.
    wInfo owned(QStringLiteral("5.10"), QStringLiteral("5.10"), &owner);
    owned.show();
    EXPECT_EQ(owned.frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
}

TEST(wInfo, ClosesByButtonEscapeAndReviewButton)
{
    enum class Way { Close, Escape, Review };
    // One Escape event serves every case; sendEvent delivers it at once and does not take
    // ownership, so a stack object is enough.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    for (Way way : {Way::Close, Way::Escape, Way::Review}) {
        RecordingUrlOpener opener;
        wInfo window(QStringLiteral("5.10"), QStringLiteral("5.10"));
        window.show();
        ASSERT_TRUE(window.isVisible());
        int closedByButton = 0;
        QObject::connect(window.cmdClose, &CustButton::Action, [&] { ++closedByButton; });
        if (way == Way::Close)
            window.cmdClose->Push();
        else if (way == Way::Escape)
            QApplication::sendEvent(&window, &escape);
        else
            window.cmdTrustPilot->Push();
        EXPECT_FALSE(window.isVisible());
        // Escape counts as a press of the close button, since its Action fires once, while the
        // review button closes the box without it.
        EXPECT_EQ(closedByButton, way == Way::Review ? 0 : 1);
        EXPECT_EQ(opener.addresses, way == Way::Review ? QStringList{wInfo::ReviewAddress()} : QStringList());
    }
}
