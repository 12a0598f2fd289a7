#pragma once

#include "stats/stats_window.h"
#include "stats/monthly_appearances.h"
#include "stats/trend_chart_painting.h"

class DbSQLite;
class Numbers55light;
class QComboBox;
class QPainter;

// "Andamento dei numeri nel tempo": the numbers picked on the board, each in its own colour,
// charted month by month over the year chosen in the popup. The counts of every number in
// that year are read when the year or the picks change; the chart paints from them.
class wStatsAndamentoNumeri : public StatsWindow, public ColoriGrafico {
    Q_OBJECT
public:
    static constexpr QSize kSize{960, 480};

    wStatsAndamentoNumeri(DbSQLite& db, QWidget* parent = nullptr);

    // Reads the counts of the chosen year and asks the chart to repaint.
    void RiDisegnaGrafico();

    // The year of the popup's entry; 0 when it holds none.
    qint64 Anno() const;
    const MonthlyAppearances::Counts& Conteggi() const { return m_counts; }

    Numbers55light* oNum = nullptr;
    QLabel* lblAnno = nullptr;
    QComboBox* cboAnno = nullptr;
    QWidget* picRis = nullptr;
    CustButton* cmdAzzera = nullptr;
    CustButton* cmdSelTutti = nullptr;

private:
    void cboAnno_Open();
    void picRis_Paint(QPainter& g);
    void cmdAzzera_Action();
    void cmdSelTutti_Action();

    DbSQLite& m_db;
    MonthlyAppearances::Counts m_counts{};
};
