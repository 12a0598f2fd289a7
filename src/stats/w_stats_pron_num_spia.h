#pragma once

#include "stats/pronostico_cell_painting.h"
#include "stats/stats_window.h"

#include <memory>

class DbSQLite;
class SpiaEstrazioniPainting;
class SpiaSimpaticiPainting;
class contCreaSistema;

// "Pronostico numeri Spia e Simpatici": the newest draws on the left; for the draw chosen
// there, each of its five numbers as a spy number with its five sympathetic numbers (the
// numbers drawn most often in the draw that follows a draw holding it) and a star rating
// of their total. The draw that followed the chosen one has the numbers it shares with
// those sympathetic numbers outlined. Two buttons send the sympathetic numbers of the
// selected row, or of every row, to the builder.
class wStatsPronNumSpia : public StatsWindow, public PronosticoGridColors {
    Q_OBJECT
public:
    wStatsPronNumSpia(DbSQLite& archivio, contCreaSistema* builder, QWidget* parent = nullptr);
    ~wStatsPronNumSpia() override;

    // Sets the columns of both grids.
    void SettaGriglie();
    // Lists the newest draws and selects the newest, which shows its sympathetic numbers.
    void Elabora();
    // Fills the sympathetic grid for the selected draw and selects its first row.
    void ElaboraSimpatici();

    // True while the sympathetic grid shows the five rows of a selected draw that has a
    // newer draw above it: the hits in that draw are outlined.
    bool SimpaticiCaricati = false;

    ArchiveGrid* grdEstr = nullptr;
    CustButton* cmdImporta = nullptr;
    CustButton* cmdImportaTutto = nullptr;
    ArchiveGrid* grdSimp = nullptr;
    QLabel* lblDescrSimp = nullptr;

private:
    void grdEstr_Change();
    void grdSimp_Change();
    void cmdImporta_Action();
    void cmdImportaTutto_Action();

    DbSQLite& m_archivio;
    contCreaSistema* m_builder;
    std::unique_ptr<SpiaEstrazioniPainting> m_estrazioniPainting;
    std::unique_ptr<SpiaSimpaticiPainting> m_simpaticiPainting;
};
