#pragma once

#include "ui/page_container.h"
#include "archive/archive_cell_painting.h"
#include "archive/archive_grid_colors.h"

#include <functional>
#include <memory>
#include <vector>

class ArchiveQueries;
class BuilderSumTarget;
class CheckDrawTarget;
class contRiepilogo;
class CustButton;
class QLabel;
class PageHost;

// The draw archive page: the latest 3000 draws with their statistics, the delay and
// frequency rankings, the range, sum, even/odd and distance tables, the prize table and
// the download button. Its colour properties are those of ArchiveGridColors.
class contStorico : public PageContainer, public ArchiveGridColors {
    Q_OBJECT
public:
    explicit contStorico(QWidget* parent = nullptr);
    ~contStorico() override;

    // Figures of the last refresh that reached their table.
    qint64 SommaMin = 0;
    qint64 DistanzaMax = 0;
    qint64 DistanzaMin = 0;
    qint64 SommaMax = 0;
    qint64 SommaMedia = 0;

    // The main window; set by its handler of Open.
    PageHost* ParentWindow = nullptr;

    // Where the page reads its rows (the archive connection unless replaced), where it
    // hands the selected draw and where it presets the builder's sums.
    void SetQueries(ArchiveQueries* queries) { m_queries = queries; }
    void SetCheckTarget(CheckDrawTarget* target) { m_checkTarget = target; }
    void SetBuilderTarget(BuilderSumTarget* target) { m_builderTarget = target; }
    // Shows the download window modally and returns when it has closed.
    void SetShowDownloadWindow(std::function<void()> show) { m_showDownloadWindow = std::move(show); }

    // The page's opening: its colours, then Open.
    void OpenPage() override;
    // Refills every table; ends at the first table whose query gives no row.
    void RefreshData();
    void RefreshRitardatari();
    void RefreshFrequenti();
    // Rank of a number in the delay and frequency rankings as they stand; 0 when absent.
    qint64 GetPosRitardo(qint64 number) const;
    qint64 GetPosFrequenza(qint64 number) const;

    QLabel* lbl(int index) const { return m_labels.at(static_cast<size_t>(index)); }
    ArchiveGrid* grdEstrazioni() const { return m_grdEstrazioni; }
    ArchiveGrid* grdRitardatari() const { return m_grdRitardatari; }
    ArchiveGrid* grdFrequenti() const { return m_grdFrequenti; }
    ArchiveGrid* grdGruppi11() const { return m_grdGruppi11; }
    ArchiveGrid* grdGruppi11Tot() const { return m_grdGruppi11Tot; }
    ArchiveGrid* grdSomma() const { return m_grdSomma; }
    ArchiveGrid* grdDistanze() const { return m_grdDistanze; }
    ArchiveGrid* grdPariDispari() const { return m_grdPariDispari; }
    contRiepilogo* cntRiep() const { return m_cntRiep; }
    CustButton* cmdAggiornaEstrazioni() const { return m_cmdAggiornaEstrazioni; }

signals:
    void AfterRefreshData();

private:
    void CreateControls();
    ArchiveGrid* addGrid(ArchiveGridKind kind, int columns, const QRect& design, Qt::Edges anchors);
    void grdEstrazioni_Change();
    void cmdAggiornaEstrazioni_Action();

    std::vector<QLabel*> m_labels;
    ArchiveGrid* m_grdEstrazioni = nullptr;
    ArchiveGrid* m_grdRitardatari = nullptr;
    ArchiveGrid* m_grdFrequenti = nullptr;
    ArchiveGrid* m_grdGruppi11 = nullptr;
    ArchiveGrid* m_grdGruppi11Tot = nullptr;
    ArchiveGrid* m_grdSomma = nullptr;
    ArchiveGrid* m_grdDistanze = nullptr;
    ArchiveGrid* m_grdPariDispari = nullptr;
    contRiepilogo* m_cntRiep = nullptr;
    CustButton* m_cmdAggiornaEstrazioni = nullptr;
    std::vector<std::unique_ptr<ArchiveCellPainting>> m_painting;

    std::unique_ptr<ArchiveQueries> m_archiveQueries;
    ArchiveQueries* m_queries;
    CheckDrawTarget* m_checkTarget = nullptr;
    BuilderSumTarget* m_builderTarget = nullptr;
    std::function<void()> m_showDownloadWindow;
};
