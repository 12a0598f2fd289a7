#pragma once

#include "db/record_set.h"
#include "stats/freq_cell_painting.h"
#include "stats/stats_window.h"

#include <array>
#include <memory>
#include <optional>

class BackgroundRead;
class DbSQLite;
class contCreaSistema;

// "Frequenze Gemelli": how many draws held each twin (11, 22, 33, 44, 55), each pair and
// each triple of twins, counted by three searches side by side, each on its own worker
// and filling its own grid when it ends. The run ends when all three have ended: then the
// search and close buttons come back, and each import button is enabled when its grid
// has rows.
class wStatsFreqGemelli : public StatsWindow, public FreqGridColors {
    Q_OBJECT
public:
    wStatsFreqGemelli(DbSQLite& archivio, contCreaSistema* builder, QWidget* parent = nullptr);
    ~wStatsFreqGemelli() override;

    // Sets the three grids' columns, headings and alignments; the rows stay.
    void SettaGriglia();

    CustButton* cmdElabora = nullptr;
    ArchiveGrid* grdRis1 = nullptr;
    ArchiveGrid* grdRis2 = nullptr;
    ArchiveGrid* grdRis3 = nullptr;
    CustButton* cmdImporta1 = nullptr;
    CustButton* cmdImporta2 = nullptr;
    CustButton* cmdImporta3 = nullptr;
    BackgroundRead* ThrRicerca1 = nullptr;
    BackgroundRead* ThrRicerca2 = nullptr;
    BackgroundRead* ThrRicerca3 = nullptr;

private:
    // One search: its grid, its worker and its import button; `numbers` twins per row.
    struct Ricerca {
        ArchiveGrid* grid;
        BackgroundRead* search;
        CustButton* importa;
        int numbers;
        std::unique_ptr<FreqCellPainting> painting;
    };

    void cmdElabora_Action();
    void ricercaFinita(Ricerca& ricerca, std::optional<RecordSet> result);
    void cmdImporta_Action(const Ricerca& ricerca);

    contCreaSistema* m_builder;
    std::array<Ricerca, 3> m_ricerche;
    int m_inCorso = 0;
};
