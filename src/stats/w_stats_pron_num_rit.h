#pragma once

#include "db/stats_queries.h"
#include "stats/pronostico_cell_painting.h"
#include "stats/stats_window.h"

#include <memory>

class DbSQLite;
class RectangleShape;
class contCreaSistema;
class contOptionalBox;

// "Pronostico numeri in base ai ritardi": the numbers with their appearances, their
// longest, average and current delay, their breaking point and a star rating, filtered
// and ordered as two groups of option boxes say (exactly one box of each group is on; a
// click on a box that is off switches it on, the others off, and computes the list
// again). Two buttons send the selected number or every listed one to the builder.
class wStatsPronNumRit : public StatsWindow, public PronosticoGridColors {
    Q_OBJECT
public:
    wStatsPronNumRit(DbSQLite& archivio, contCreaSistema* builder, QWidget* parent = nullptr);
    ~wStatsPronNumRit() override;

    // Sets the grid's columns and headings.
    void SettaGriglia();
    // Makes the box the only one of its group that is on.
    void SelezionaOptFiltro(contOptionalBox* box);
    void SelezionaOptOrdina(contOptionalBox* box);
    // Computes the forecast with the boxes' choices and fills the grid; selects its first
    // row and enables the import buttons when rows came, disables them otherwise.
    void Elabora();

    // The choices of the last computation.
    mDB::FiltroPronostico QueryFiltro = mDB::FiltroPronostico::Nessuno;
    mDB::OrdinePronostico QueryOrder = mDB::OrdinePronostico::Nessuno;

    RectangleShape* rct2 = nullptr;
    QLabel* lblOrdina = nullptr;
    contOptionalBox* optOrdinaRitMedio = nullptr;
    contOptionalBox* optOrdinaRitAttuale = nullptr;
    contOptionalBox* optOrdinaRitMassimo = nullptr;
    contOptionalBox* optOrdinaNumUscite = nullptr;
    contOptionalBox* optOrdinaNumero = nullptr;
    RectangleShape* rct1 = nullptr;
    QLabel* lblFiltro = nullptr;
    contOptionalBox* optFiltroMassimo = nullptr;
    contOptionalBox* optFiltroMedio = nullptr;
    contOptionalBox* optFiltroRottura = nullptr;
    contOptionalBox* optFiltroNessuno = nullptr;
    ArchiveGrid* grdRis = nullptr;
    CustButton* cmdImporta = nullptr;
    CustButton* cmdImportaTutto = nullptr;

private:
    contOptionalBox* addOption(const QString& name, const QString& caption, const QRect& place, bool on);
    void grdRis_Change();
    void cmdImporta_Action();
    void cmdImportaTutto_Action();
    // The boxes of each group, in the order in which a click switches them off.
    QList<contOptionalBox*> ordini() const;
    QList<contOptionalBox*> filtri() const;

    DbSQLite& m_archivio;
    contCreaSistema* m_builder;
    std::unique_ptr<PronosticoCellPainting> m_painting;
};
