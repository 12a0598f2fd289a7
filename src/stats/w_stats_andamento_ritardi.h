#pragma once

#include "stats/stats_window.h"
#include "stats/delay_history.h"
#include "stats/trend_chart_painting.h"

class BoxNumber;
class DbSQLite;
class Numbers55light;
class QPainter;

// "Andamento dei ritardi per numero": one number picked on the board, its largest, average
// and current delay, its count of finished delays and its break point in five value boxes,
// and the history of its finished delays charted under them with the boxes' values as
// reference lines. The values and the delays are read when the pick changes; the chart
// paints from them.
class wStatsAndamentoRitardi : public StatsWindow, public ColoriGrafico {
    Q_OBJECT
public:
    static constexpr QSize kSize{938, 700};

    wStatsAndamentoRitardi(DbSQLite& db, QWidget* parent = nullptr);

    // Fills the five boxes for the picked number (the highest, 0 when none), reads its
    // delays and asks the chart to repaint.
    void RiDisegnaGrafico();

    // The delays the chart draws, as last read.
    const QList<qint64>& Ritardi() const { return m_ritardi; }

    Numbers55light* oNum = nullptr;
    QWidget* picRis = nullptr;
    BoxNumber* oMedio = nullptr;
    BoxNumber* oMassimo = nullptr;
    BoxNumber* oAttuale = nullptr;
    BoxNumber* oNumUscite = nullptr;
    BoxNumber* oPronostico = nullptr;
    QLabel* lblDescr1 = nullptr;

private:
    BoxNumber* addBox(const QString& name, const QString& caption, const QRect& place, QRgb colour);
    void oNum_Action(qint64 number);
    void oNum_Open();
    void picRis_Paint(QPainter& g);
    // The number picked on the board: the highest selected, 0 when none is.
    qint64 numeroSelezionato() const;

    DbSQLite& m_db;
    QList<qint64> m_ritardi;
};
