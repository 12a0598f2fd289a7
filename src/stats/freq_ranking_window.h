#pragma once

#include "db/record_set.h"
#include "stats/freq_cell_painting.h"
#include "stats/stats_window.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class BackgroundRead;
class DbSQLite;
class QComboBox;
class contCreaSistema;

// The pair and triple frequency windows: one count over the whole archive on a worker,
// ranked in a grid of at most 100, 500, 1000 or 5000 rows as the popup says when the
// result arrives, and import buttons that send the numbers of the selected row or of the
// listed rows to the builder's board. A search that fails or finds nothing ends like any
// other: the grid empty, the import buttons disabled, the search and close buttons enabled.
class FreqRankingWindow : public StatsWindow, public FreqGridColors {
    Q_OBJECT
public:
    // What the pair and the triple windows differ in.
    struct Design {
        QString title;
        QSize size;
        QString helpPath;
        QRect titlePlace;
        QRect descrPlace;
        QString description;
        QRect guidaPlace;
        QRect closePlace;
        QString maxRisCaption;
        QRect maxRisPlace;
        QRect cboPlace;
        QRect gridPlace;
        QString columnWidths;
        QStringList headings;  // position, one per number, count
        QString searchCaption;
        QRect searchPlace;
        QString importaCaption;
        QRect importaPlace;
        std::function<std::optional<RecordSet>(DbSQLite&)> query;
    };

    // Sets the grid's columns, headings and alignments; the rows stay.
    void SettaGriglia();

    QLabel* lblMaxRis = nullptr;
    QComboBox* cboMaxRis = nullptr;
    ArchiveGrid* grdRis = nullptr;
    CustButton* cmdElabora = nullptr;
    // Sends the numbers of the selected row.
    CustButton* cmdImporta = nullptr;
    // The count, on its worker.
    BackgroundRead* ThrRicerca = nullptr;

protected:
    // The builder page receives the imports; the worker reads the archive's file.
    FreqRankingWindow(const Design& design, DbSQLite& archivio, contCreaSistema* builder, QWidget* parent);
    ~FreqRankingWindow() override;

    // A button that sends the numbers of every listed row whose count passes the test;
    // disabled until a search lists rows.
    CustButton* AddListImport(const QString& name, const QString& caption, const QRect& place,
                              std::function<bool(qint64)> countTest);

private:
    void cmdElabora_Action();
    void ricercaFinita(std::optional<RecordSet> result);
    void cmdImporta_Action();
    void importaElenco(const std::function<bool(qint64)>& countTest);
    int numbers() const { return static_cast<int>(m_headings.size()) - 2; }

    contCreaSistema* m_builder;
    QStringList m_headings;
    QString m_columnWidths;
    std::function<std::optional<RecordSet>(DbSQLite&)> m_query;
    std::unique_ptr<FreqCellPainting> m_painting;
    QList<CustButton*> m_importButtons;
};
