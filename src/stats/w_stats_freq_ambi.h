#pragma once

#include "stats/freq_ranking_window.h"

// "Frequenze Ambi": how many draws held each pair of numbers among their five numbers.
class wStatsFreqAmbi : public FreqRankingWindow {
    Q_OBJECT
public:
    wStatsFreqAmbi(DbSQLite& archivio, contCreaSistema* builder, QWidget* parent = nullptr);

    // The listed pairs drawn more than 25 times, fewer than 5 times, and all of them.
    CustButton* cmdImporta25 = nullptr;
    CustButton* cmdImporta5 = nullptr;
    CustButton* cmdImportaAll = nullptr;
};
