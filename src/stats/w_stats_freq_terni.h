#pragma once

#include "stats/freq_ranking_window.h"

// "Frequenze Terni": how many draws held each triple of numbers among their five numbers.
class wStatsFreqTerni : public FreqRankingWindow {
    Q_OBJECT
public:
    wStatsFreqTerni(DbSQLite& archivio, contCreaSistema* builder, QWidget* parent = nullptr);

    // The listed triples drawn more than 5 times, and all of them.
    CustButton* cmdImportaMag5 = nullptr;
    CustButton* cmdImportaAll = nullptr;
};
