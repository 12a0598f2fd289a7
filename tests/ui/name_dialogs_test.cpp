/*
 * Checks the two name dialogs that ask for a system or an algorithm name. ShowModalWithin selects
 * the proposed name, centres the dialog over the given window and runs it modally until Return or
 * Save accepts it or Escape or Cancel closes it. bDaSalvare records whether the name was accepted.
 * The name the getters return is set from the trimmed field only when the dialog saves.
 */
#include "ui/cust_button.h"
#include "ui/w_nome_algoritmo.h"
#include "ui/w_nome_sistema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void SendKey(QWidget* target, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Runs the dialog's modal protocol and presses the given key in the field once it shows.
template <typename Dialog>
void RunWithKey(Dialog& dialog, QWidget& parent, int key, const QString& typed = QString())
{
    // The dialog is the timer's context, so the callback runs inside its modal loop. The inserted
    // text replaces the proposed name selected on show.
    QTimer::singleShot(0, &dialog, [&dialog, key, typed] {
        if (!typed.isNull())
            dialog.txtNome->insert(typed);
        SendKey(dialog.txtNome, QEvent::KeyPress, key);
        SendKey(dialog.txtNome, QEvent::KeyRelease, key);
    });
    // The flag is reset before showing, so the result reflects only this run.
    dialog.bDaSalvare = false;
    dialog.ShowModalWithin(&parent);
}

}  // namespace

TEST(NameDialogs, ReturnSavesTheTrimmedName)
{
    QWidget main;
    main.setGeometry(100, 100, 1000, 700);
    wNomeSistema dialog;
    dialog.txtNome->setText(QStringLiteral("Proposto"));
    RunWithKey(dialog, main, Qt::Key_Return, QStringLiteral("  Sistema di prova  "));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.bDaSalvare);
    EXPECT_EQ(dialog.NomeSistema(), QStringLiteral("Sistema di prova")) << "typing replaced the selected name";
}

TEST(NameDialogs, EscapeCancelsEvenAfterTyping)
{
    QWidget main;
    main.setGeometry(100, 100, 1000, 700);
    wNomeAlgoritmo dialog;
    dialog.txtNome->setText(QStringLiteral("Algoritmo"));
    RunWithKey(dialog, main, Qt::Key_Escape, QStringLiteral("Nuovo"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.bDaSalvare);
    EXPECT_TRUE(dialog.NomeAlgoritmo().isEmpty());
}

TEST(NameDialogs, ButtonsSaveAndCancel)
{
    wNomeSistema dialog;
    dialog.txtNome->setText(QStringLiteral("   "));
    dialog.cmdSalva->Push();
    EXPECT_TRUE(dialog.bDaSalvare);
    EXPECT_TRUE(dialog.NomeSistema().isEmpty()) << "a blank field saves an empty name";

    dialog.txtNome->setText(QStringLiteral("Nome"));
    // Cancelling leaves the stored name empty even though the field holds text, since only saving
    // copies it.
    dialog.cmdClose->Push();
    EXPECT_FALSE(dialog.bDaSalvare);
    EXPECT_TRUE(dialog.NomeSistema().isEmpty());

    dialog.SalvaSistema();
    EXPECT_EQ(dialog.NomeSistema(), QStringLiteral("Nome"));
}

TEST(NameDialogs, NamesStopAt255Characters)
{
    wNomeSistema dialog;
    dialog.txtNome->clear();
    dialog.txtNome->insert(QString(300, QLatin1Char('a')));
    EXPECT_EQ(dialog.txtNome->text().size(), 255);
    // The field keeps at most 255 characters, so " " plus 254 b plus "cc" is cut to the space and
    // the b's. Trimming then leaves 254 b's.
    dialog.txtNome->setText(QLatin1Char(' ') + QString(254, QLatin1Char('b')) + QStringLiteral("cc"));
    dialog.SalvaSistema();
    EXPECT_EQ(dialog.NomeSistema(), QString(254, QLatin1Char('b')));
}

TEST(NameDialogs, ProposedNameIsSelectedAndTheDialogCentred)
{
    // The dialog is centred with the half pixel dropped. For example, 100 + (1000 - 410) / 2 = 395
    // and 50 + (700 - 145) / 2 = 327.5, which gives 327. A smaller window gives negative offsets:
    // 50 - 22.5 = 27.5, which gives 27.
    EXPECT_EQ(NameDialog::CentredOver(QRect(100, 50, 1000, 700), QSize(410, 145)), QPoint(395, 327));
    EXPECT_EQ(NameDialog::CentredOver(QRect(100, 50, 300, 100), QSize(410, 145)), QPoint(45, 27));
    EXPECT_EQ(NameDialog::CentredOver(QRect(0, 0, 411, 146), QSize(410, 145)), QPoint(0, 0));

    QWidget main;
    main.setGeometry(100, 100, 1000, 700);
    wNomeSistema dialog;
    dialog.txtNome->setText(QStringLiteral("Sistema 1"));
    QString selected;
    QRect shownAt;
    QTimer::singleShot(0, &dialog, [&dialog, &selected, &shownAt] {
        selected = dialog.txtNome->selectedText();
        shownAt = dialog.geometry();
        dialog.cmdClose->Push();
    });
    dialog.ShowModalWithin(&main);
    EXPECT_EQ(selected, QStringLiteral("Sistema 1"));
    // The window at y 100 gives 100 + 277.5, which is 377.
    EXPECT_EQ(shownAt, QRect(395, 377, 410, 145));
}

TEST(NameDialogs, TitlesLabelsAndDesignedText)
{
    wNomeSistema sistema;
    wNomeAlgoritmo algoritmo;
    EXPECT_EQ(sistema.windowTitle(), QStringLiteral("Nome sistema"));
    EXPECT_EQ(sistema.lblNome->text(), QStringLiteral("Nome Sistema"));
    EXPECT_EQ(sistema.txtNome->text(), QStringLiteral("Nome sistema"));
    EXPECT_EQ(algoritmo.windowTitle(), QStringLiteral("Nome algoritmo"));
    EXPECT_EQ(algoritmo.lblNome->text(), QStringLiteral("Nome algoritmo"));
    EXPECT_EQ(algoritmo.txtNome->text(), QStringLiteral("Nome algoritmo"));
    EXPECT_EQ(sistema.size(), QSize(410, 145));
    EXPECT_EQ(sistema.minimumSize(), sistema.maximumSize());
    EXPECT_EQ(sistema.cmdClose->Caption(), QStringLiteral("Annulla"));
    EXPECT_EQ(sistema.cmdSalva->Caption(), QStringLiteral("Salva"));
    EXPECT_FALSE(sistema.bDaSalvare);
}
