#pragma once

#include <QDialog>
#include <QList>

class CustButton;
class Numbers55light;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that edits one user number group of the builder: the group's numbers on a
// small board and the least and largest count of them that a column may hold. The caller
// sets the title, the properties and the numbers to show disabled, calls ShowModalWithin,
// then reads bDaSalvare and the properties. Escape cancels.
class wGruppiNumeri : public QDialog
{
    Q_OBJECT
public:
    explicit wGruppiNumeri(QWidget* parent = nullptr);

    // True only when the dialog was left with "Salva".
    bool bDaSalvare = false;
    // In: the group's numbers, shown selected. Out, after "Salva": the numbers selected on
    // the board, ascending.
    QList<qint64> Nums;
    // The numbers shown disabled, which cannot be clicked; disabling comes after selecting.
    QList<qint64> DisNums;
    // In: shown in txtMin and txtMax. Out, after "Salva": the fields' values cut to whole numbers.
    qint64 PresenzaMinima = 0;
    qint64 PresenzaMassima = 1;

    QLabel* lblTitolo = nullptr;
    Numbers55light* oNum = nullptr;
    QLabel* lblMin = nullptr;
    QLineEdit* txtMin = nullptr;
    QLabel* lblMax = nullptr;
    QLineEdit* txtMax = nullptr;
    CustButton* cmdClose = nullptr;
    CustButton* cmdAzzera = nullptr;
    CustButton* cmdSalva = nullptr;
    QPushButton* pushChiudi = nullptr;

    // Centres the dialog over the parent's window, shows the properties on the fields and the
    // board, and runs the dialog modally until it hides.
    void ShowModalWithin(QWidget* parent);

    // Takes the fields and the board into the properties and ends the dialog.
    void Salva();
    // Ends the dialog leaving the properties as the caller set them.
    void AnnullaSalvataggio();
    // Escape and any other way of dismissing the dialog cancel it.
    void reject() override;

private:
    void cmdAzzera_Action();
    // Keeps a field within 0..6.
    void txt_TextChange(QLineEdit* campo);
};
