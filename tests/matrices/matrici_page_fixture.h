#pragma once

#include "../db/user_store_fixture.h"
#include "matrices/cont_matrici.h"
#include "saved/cont_sistemi_salvati.h"
#include "support/fake_dialogs.h"
#include "ui/page_host.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

// Picks the numbers on the page's board in place of those picked before.
void Pick(contMatrici& page, const QList<qint64>& numeri);
// Answers the name dialog that a save is about to show: saves the name given, or cancels
// for none; proposed, when given, receives the name the dialog proposed.
void AnswerNameDialog(std::optional<QString> name, QString* proposed = nullptr);

// The main window as the matrix page sees it: itself and a saved-systems page.
class FakeHost final : public PageHost {
public:
    explicit FakeHost(contMatrici& matrici) : m_matrici(matrici) {}

    QWidget* HostWindow() override { return &m_window; }
    contStorico* PaginaStorico() override { return nullptr; }
    contCreaSistema* PaginaCreaSistema() override { return nullptr; }
    contSistemiSalvati* PaginaSistemiSalvati() override
    {
        ++richiesteSistemiSalvati;
        return &m_sistemiSalvati;
    }
    contAlgoritmi* PaginaAlgoritmi() override { return nullptr; }
    contImpStampante* PaginaImpStampa() override { return nullptr; }
    contMatrici* PaginaMatrici() override { return &m_matrici; }
    void PushTab(Pagina) override {}

    int richiesteSistemiSalvati = 0;

private:
    contMatrici& m_matrici;
    QWidget m_window;
    contSistemiSalvati m_sistemiSalvati;
};

// The matrix page over a fresh user database, opened as the main window opens it, with
// every message dialog answered by a fake.
struct MatriciPage {
    UserDatabase database;
    FakeDialogs dialogs;
    contMatrici page;
    FakeHost host{page};

    MatriciPage();

    // Stores a matrix header; gives its key.
    qint64 Matrice(const QString& nome, qint64 totNumeri, qint64 garanziaDel);
    // Stores a column of the matrix at an ordering position; gives its key.
    qint64 Colonna(qint64 idMatrice, double pos, std::array<qint64, 5> posizioni);

    // The texts of one column of a grid, from the first row on.
    static QStringList Cells(const class ListGrid& grid, int column);
    // The stored columns of a matrix in list order, as their five positions.
    std::vector<std::array<qint64, 5>> Stored(qint64 idMatrice) const;
    // The stored ordering positions of a matrix's columns, in list order.
    std::vector<double> Positions(qint64 idMatrice) const;
    // The five position fields' texts.
    QStringList Fields() const;
};
