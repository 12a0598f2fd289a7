/*
 * Checks the Qt presenter for message dialogs. The Build functions are checked directly for title,
 * texts, icon, buttons and modality. Through the mFunz entry points, a timer callback finds the
 * modal box once its event loop runs and answers it by a button, Escape or close. The QtPresenter
 * fixture swaps the installed presenter for the Qt one and restores the previous one afterwards.
 */
#include "ui/qt_message_dialogs.h"

#include "common/app_version.h"
#include "ui/m_funz.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList Captions(const QMessageBox& box)
{
    QStringList captions;
    for (QAbstractButton* button : box.buttons())
        captions.append(button->text());
    // Sorting makes the comparison independent of the order of the buttons.
    captions.sort();
    return captions;
}

QAbstractButton* ButtonCaptioned(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == caption)
            return button;
    }
    // A null result means no button carries that caption.
    return nullptr;
}

// Answers the next message box once it shows.
void AnswerNextBox(std::function<void(QMessageBox*)> answer)
{
    // A zero-delay timer runs only once the event loop spins, which happens inside the modal
    // dialog's own loop. By then the box is the active modal widget.
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answer(box);
    });
}

void PressEscape(QMessageBox* box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
}

class QtPresenter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // install returns the presenter it replaces, which TearDown puts back.
        previous = MessageDialogs::install(nullptr);
        InstallMessageDialogs();
    }
    void TearDown() override { MessageDialogs::install(previous); }
    MessageDialogs* previous = nullptr;
};

}  // namespace

TEST(QtMessageDialogs, QuestionNoticeHasTheQuestionIconAndOnlyYes)
{
    const auto box = QtMessageDialogs::BuildDialog(QStringLiteral("Sviluppo Sistema"), QStringLiteral("Messaggio"),
                                                   QStringLiteral("Spiegazione"), true);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Sviluppo Sistema"));
    EXPECT_EQ(box->text(), QStringLiteral("Messaggio"));
    EXPECT_EQ(box->informativeText(), QStringLiteral("Spiegazione"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    // A question notice gets the question icon but still offers only the single confirming button.
    EXPECT_EQ(Captions(*box), QStringList{App::kYes()});
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);

    const auto plain = QtMessageDialogs::BuildDialog(QStringLiteral("Sistema Eliminato"), QString(), QString(), false);
    EXPECT_EQ(plain->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(plain->buttons().size(), 1);
}

TEST(QtMessageDialogs, YesNoQuestionHasExactlyTwoButtons)
{
    const auto box = QtMessageDialogs::BuildQuestionYesNo(QStringLiteral("Elimina Sistema"), QStringLiteral("Sicuro?"),
                                                          QStringLiteral("Non si torna indietro"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(Captions(*box), (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
}

TEST_F(QtPresenter, YesNoIsTrueOnlyForTheConfirmingButton)
{
    AnswerNextBox([](QMessageBox* box) { ButtonCaptioned(box, App::kYes())->click(); });
    EXPECT_TRUE(mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Sistema"), QString(), QString()));

    AnswerNextBox([](QMessageBox* box) { ButtonCaptioned(box, QStringLiteral("No"))->click(); });
    EXPECT_FALSE(mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Sistema"), QString(), QString()));

    // Escape, like closing the window, must count as a No.
    AnswerNextBox(PressEscape);
    EXPECT_FALSE(mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Sistema"), QString(), QString()));

    AnswerNextBox([](QMessageBox* box) { box->close(); });
    EXPECT_FALSE(mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Sistema"), QString(), QString()));
}

TEST_F(QtPresenter, NoticeReturnsWhenDismissed)
{
    AnswerNextBox(PressEscape);
    mFunz::ShowDialog(QStringLiteral("Colonna non valida"), QString(), QString(), false);
    AnswerNextBox([](QMessageBox* box) { ButtonCaptioned(box, App::kYes())->click(); });
    mFunz::ShowDialog(QStringLiteral("Sviluppo Sistema"), QString(), QString(), true);
    // Both notices returned after being dismissed, and no modal window is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
