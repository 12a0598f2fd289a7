#include "benchmark.h"

#include "bench_connections.h"
#include "db/archive_store.h"
#include "db/user_store.h"
#include "integral_system.h"
#include "saved/cont_sistemi_salvati.h"
#include "support/fake_dialogs.h"
#include "ui/list_grid.h"
#include "ui/w_nome_sistema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// The draw the page checks the systems against: one of today, so the newest of the year the
// page opens on.
bool EstrazioneDiOggi()
{
    const QDate oggi = QDate::currentDate();
    return mDB::Insert_ES01(mDB::DB(), oggi.year(), oggi, QStringLiteral("20:00:00"), 3, 14, 25, 36, 47, 5, 16, 27,
                            38, 49, 1);
}

// The saved-systems page shown offscreen at its designed size over an archive of one draw,
// which is picked, and a user database that holds the integral system of the 55 numbers and,
// saved the day before, a system of one column, which is selected.
struct PaginaConIntegrale {
    QTemporaryDir folder;
    ConnessioniBenchmark connessioni;
    qint64 integrale = -1;
    std::unique_ptr<contSistemiSalvati> page;

    bool Prepara()
    {
        if (!connessioni.NuovoArchivio(folder) || !EstrazioneDiOggi() || !connessioni.NuovoUtente(folder)
            || !SalvaSistemaIntegrale(&integrale))
            return false;
        SS01_SISTEMI piccolo;
        piccolo.SS01_DATA = QDate::currentDate().addDays(-1);
        piccolo.SS01_NOME = QStringLiteral("Una colonna");
        piccolo.SS01_TOT_COLONNE = 1;
        const ClsColonna colonna{1, 1, 2, 3, 4, 5};
        qint64 chiave = -1;
        if (!userDB::Insert_SS01_SS02(piccolo, {&colonna, 1}, &chiave))
            return false;
        page = std::make_unique<contSistemiSalvati>();
        page->OpenPage();
        page->show();
        page->RefreshData(chiave);
        // The draw picked as a user picks it, so that every check counts its hits.
        page->SelectConcorso(0);
        QApplication::processEvents();
        return page->ConcorsoCount() == 1 && page->grdSistemi->RowCount() == 2 && page->grdColonne->RowCount() == 1;
    }

    // Prepares the page, then selects the integral system.
    bool PreparaConIntegraleSelezionato()
    {
        if (!Prepara())
            return false;
        page->grdSistemi->SelectRow(RigaIntegrale());
        QApplication::processEvents();
        return true;
    }

    int RigaIntegrale() const
    {
        for (int row = 0; row < page->grdSistemi->RowCount(); ++row) {
            if (page->grdSistemi->CellText(row, 0).toLongLong() == integrale)
                return row;
        }
        return -1;
    }
};

// How long the action takes until the page has painted its outcome.
double Cronometra(const std::function<void()>& azione)
{
    QElapsedTimer timer;
    timer.start();
    azione();
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

}  // namespace

// Selecting the integral system in the list of saved systems, until the page has painted its
// columns, their check against the draw and the played numbers.
QUINTAROLL_BENCHMARK(select_system_s_3478761, "s")
{
    PaginaConIntegrale p;
    if (!p.Prepara())
        return std::nullopt;
    const double seconds = Cronometra([&] { p.page->grdSistemi->SelectRow(p.RigaIntegrale()); });
    if (p.page->grdColonne->RowCount() != kColonneIntegrale55)
        return std::nullopt;
    return seconds;
}

// Deleting the selected integral system, answered yes, until the page has listed the system
// left and painted it.
QUINTAROLL_BENCHMARK(delete_system_s_3478761, "s")
{
    PaginaConIntegrale p;
    if (!p.PreparaConIntegraleSelezionato())
        return std::nullopt;
    const FakeDialogs dialogs(true);
    const double seconds = Cronometra([&] { p.page->EliminaSistema(); });
    if (p.page->grdSistemi->RowCount() != 1 || p.page->grdColonne->RowCount() != 1)
        return std::nullopt;
    return seconds;
}

// Renaming the selected integral system, the name confirmed, until the page has listed the
// new name and painted it.
QUINTAROLL_BENCHMARK(rename_system_s_3478761, "s")
{
    PaginaConIntegrale p;
    if (!p.PreparaConIntegraleSelezionato())
        return std::nullopt;
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<wNomeSistema*>(QApplication::activeModalWidget())) {
            dialog->txtNome->setText(QStringLiteral("Integrale rinominato"));
            dialog->SalvaSistema();
        }
    });
    const double seconds = Cronometra([&] { p.page->RinominaSistema(); });
    const int row = p.RigaIntegrale();
    if (row < 0 || p.page->grdSistemi->SelectedRow() != row
        || p.page->grdSistemi->CellText(row, 2) != QStringLiteral("Integrale rinominato")
        || p.page->grdColonne->RowCount() != kColonneIntegrale55)
        return std::nullopt;
    return seconds;
}
