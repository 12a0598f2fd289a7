/*
 * Builds the archive page: a draw grid, two rankings, five figure tables, the prize panel and a
 * download button, placed at design coordinates and kept in place by their anchors. RefreshData
 * takes every table from one run of the archive queries, shows each table that came back and keeps
 * the figures it read. Selecting a row of the draw grid hands that draw to the check target and
 * repaints the grids whose cell painters follow the selection. Every cell painter holds the draw
 * grid, so that grid must be created before any other.
 */
#include "archive/cont_storico.h"

#include "ui/anchors.h"
#include "archive/archive_db_queries.h"
#include "archive/archive_refresh.h"
#include "archive/archive_tables.h"
#include "archive/cont_riepilogo.h"
#include "archive/draw_handover.h"
#include "db/archive_store.h"
#include "db/rankings.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"

#include <QLabel>

namespace {

// Text sizes are those of the layout, in pixels, so that the texts fit their cells.
QFont PageFont(int size, bool bold)
{
    QFont font = ControlStyle::Font(QStringLiteral("Open Sans"), 0, bold);
    font.setPixelSize(size);
    return font;
}

void SetTextColor(QLabel* label, const QColor& color)
{
    // QLabel draws its text in the WindowText role, so changing that role of the label's own
    // palette recolours only this label.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// Shows a refreshed table: its rows replace the old ones and its first row is selected.
void ShowTable(ArchiveGrid* grid, std::optional<GridContent>&& content)
{
    // A table the run did not give leaves its grid with its previous rows and selection.
    if (!content)
        return;
    grid->SetContent(std::move(*content));
    if (grid->RowCount() > 0)
        grid->SelectRow(0);
}

}  // namespace

// m_queries is declared after m_archiveQueries, so it is initialised from the already built owner;
// SetQueries may point it elsewhere while the owned queries live on until the page is destroyed.
contStorico::contStorico(QWidget* parent)
    : PageContainer(parent), m_archiveQueries(std::make_unique<ArchiveDbQueries>(mDB::DB())),
      m_queries(m_archiveQueries.get())
{
    setObjectName(QStringLiteral("contStorico"));
    resize(kDesignSize);
    CreateControls();
}

// Defined here, where ArchiveDbQueries is a complete type, so the unique_ptr members can delete
// their objects.
contStorico::~contStorico() = default;

ArchiveGrid* contStorico::addGrid(ArchiveGridKind kind, int columns, const QRect& design, Qt::Edges anchors)
{
    auto* grid = new ArchiveGrid(this);
    grid->setFont(PageFont(12, false));
    // Designed with its columns in equal shares and no headings, until the first refresh.
    GridContent designed;
    // QStringList(columns) gives that many empty headings and "*" shares the width equally among
    // them; the first refresh replaces both with the table's own layout.
    designed.headings = QStringList(columns);
    designed.columnWidths = QStringLiteral("*");
    grid->SetContent(std::move(designed));
    grid->setGeometry(design);
    Anchors::Set(grid, anchors, kDesignSize);
    // On the first call m_grdEstrazioni is still null and the grid being built is the draw grid,
    // so its painter refers to itself; every later painter refers to the draw grid.
    const ArchiveGrid& estrazioni = m_grdEstrazioni ? *m_grdEstrazioni : *grid;
    // The page owns the painters; each grid holds only a pointer to its own.
    m_painting.push_back(std::make_unique<ArchiveCellPainting>(kind, *this, *grid, estrazioni));
    grid->SetCellPainter(m_painting.back().get());
    return grid;
}

void contStorico::CreateControls()
{
    struct LabelDesign {
        const char* caption;
        QRect design;
        int size;
        Qt::Edges anchors;
    };
    // m_labels takes the labels in the order of the addLabel calls below, 0 to 7, so lbl(i)
    // returns entry i of this array.
    const LabelDesign labels[] = {
        {"Ultime 3000 estrazioni", QRect(5, 2, 250, 20), 14, Qt::LeftEdge | Qt::TopEdge},
        {"Ritardatari", QRect(5, 405, 220, 20), 12, Qt::LeftEdge | Qt::BottomEdge},
        {"Più Frequenti", QRect(230, 405, 160, 20), 12, Qt::LeftEdge | Qt::BottomEdge},
        {"Gruppi da 11", QRect(395, 405, 440, 20), 12, Qt::LeftEdge | Qt::BottomEdge},
        {"Gruppi da 11 (totali)", QRect(840, 405, 415, 20), 12, Qt::RightEdge | Qt::BottomEdge},
        {"Media Somme", QRect(840, 484, 135, 20), 12, Qt::RightEdge | Qt::BottomEdge},
        {"Pari / Dispari", QRect(980, 484, 135, 20), 12, Qt::RightEdge | Qt::BottomEdge},
        {"Media Distanze", QRect(1120, 484, 135, 20), 12, Qt::RightEdge | Qt::BottomEdge},
    };
    const auto addLabel = [&](int index) {
        auto* label = new QLabel(QString::fromUtf8(labels[index].caption), this);
        label->setFont(PageFont(labels[index].size, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        SetTextColor(label, QColor(0xFFFFFF));
        label->setGeometry(labels[index].design);
        Anchors::Set(label, labels[index].anchors, kDesignSize);
        m_labels.push_back(label);
    };
    const Qt::Edges bottomLeft = Qt::LeftEdge | Qt::BottomEdge;
    const Qt::Edges bottomRight = Qt::RightEdge | Qt::BottomEdge;

    addLabel(0);
    m_grdEstrazioni = addGrid(ArchiveGridKind::Estrazioni, 28, QRect(5, 25, 970, 373),
                              Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    m_grdRitardatari = addGrid(ArchiveGridKind::Classifica, 4, QRect(5, 425, 220, 289), bottomLeft);
    addLabel(1);
    addLabel(2);
    m_grdFrequenti = addGrid(ArchiveGridKind::Classifica, 3, QRect(230, 425, 160, 289), bottomLeft);
    addLabel(3);
    m_grdGruppi11 = addGrid(ArchiveGridKind::Gruppi11, 6, QRect(395, 425, 440, 289), bottomLeft | Qt::RightEdge);
    addLabel(4);
    m_grdGruppi11Tot = addGrid(ArchiveGridKind::Riepilogo, 5, QRect(840, 425, 415, 47), bottomRight);
    addLabel(5);
    m_grdSomma = addGrid(ArchiveGridKind::Riepilogo, 2, QRect(840, 504, 135, 95), bottomRight);
    addLabel(6);
    m_grdDistanze = addGrid(ArchiveGridKind::Riepilogo, 2, QRect(1120, 504, 135, 95), bottomRight);
    addLabel(7);

    m_cntRiep = new contRiepilogo(this);
    m_cntRiep->setGeometry(985, 25, 270, 373);
    Anchors::Set(m_cntRiep, Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, kDesignSize);
    m_cntRiep->SetBorderWith(1);
    m_cntRiep->SetColorBack(QColor(0xB1D6D6));
    m_cntRiep->SetColorBorder(QColor(0x0F7FFE));
    m_cntRiep->SetColorText(QColor(0, 0, 0));

    m_cmdAggiornaEstrazioni = new CustButton(this);
    m_cmdAggiornaEstrazioni->SetCaption(QStringLiteral("Scarica estrazioni"));
    m_cmdAggiornaEstrazioni->setGeometry(840, 667, 415, 47);
    Anchors::Set(m_cmdAggiornaEstrazioni, bottomRight, kDesignSize);

    // Built last among the grids; the tab chain below still puts it after the distance grid.
    m_grdPariDispari = addGrid(ArchiveGridKind::Riepilogo, 2, QRect(980, 504, 135, 95), bottomRight);

    // Keyboard order of the grids, by their tab indices.
    const std::vector<QWidget*> tabOrder = {m_grdEstrazioni, m_grdRitardatari, m_grdFrequenti, m_grdGruppi11,
                                            m_grdGruppi11Tot, m_grdSomma, m_grdDistanze, m_grdPariDispari};
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(m_grdEstrazioni, &ArchiveGrid::SelectionChanged, this, &contStorico::grdEstrazioni_Change);
    connect(m_cmdAggiornaEstrazioni, &CustButton::Action, this, &contStorico::cmdAggiornaEstrazioni_Action);
}

void contStorico::OpenPage()
{
    SetBackgroundColor(mColor::WindowBackground());
    for (QLabel* label : m_labels)
        SetTextColor(label, mColor::WindowBackText());
    m_cntRiep->SetColorBorder(mColor::WindowBorder());
    m_cntRiep->SetColorBack(mColor::WindowTopBarBack());
    m_cntRiep->SetColorText(mColor::WindowTopBarText());
    PageContainer::OpenPage();
}

void contStorico::RefreshData()
{
    // Each table and each figure of the result is an optional, absent when the run gave none for
    // it.
    ArchiveRefreshResult result = RunArchiveRefresh(*m_queries);

    // Selecting the newest draw hands it over to the check at once.
    ShowTable(m_grdEstrazioni, std::move(result.estrazioni));
    ShowTable(m_grdRitardatari, std::move(result.ritardatari));
    ShowTable(m_grdFrequenti, std::move(result.frequenti));
    ShowTable(m_grdSomma, std::move(result.somma));
    ShowTable(m_grdPariDispari, std::move(result.pariDispari));
    ShowTable(m_grdDistanze, std::move(result.distanze));
    ShowTable(m_grdGruppi11, std::move(result.gruppi11));
    ShowTable(m_grdGruppi11Tot, std::move(result.gruppi11Tot));

    // A figure the run did not give keeps its value from an earlier refresh, or 0 if none ever
    // came.
    SommaMin = result.sommaMin.value_or(SommaMin);
    SommaMax = result.sommaMax.value_or(SommaMax);
    SommaMedia = result.sommaMedia.value_or(SommaMedia);
    DistanzaMin = result.distanzaMin.value_or(DistanzaMin);
    DistanzaMax = result.distanzaMax.value_or(DistanzaMax);

    // An incomplete run shows what it has but neither presets the builder's sums nor emits
    // AfterRefreshData.
    if (!result.complete)
        return;
    if (m_builderTarget)
        PresetBuilderSums(SommaMedia, *m_builderTarget);
    emit AfterRefreshData();
}

void contStorico::RefreshRitardatari()
{
    // The leading :: names the free function; unqualified, the name would find this member.
    ShowTable(m_grdRitardatari, ::RefreshRitardatari(*m_queries));
}

void contStorico::RefreshFrequenti()
{
    ShowTable(m_grdFrequenti, ::RefreshFrequenti(*m_queries));
}

qint64 contStorico::GetPosRitardo(qint64 number) const
{
    // Only the delay list is filled, from the grid's current rows, so the rank follows the last
    // refresh that reached this grid.
    NumberRankings rankings;
    rankings.ritardatari = ArchiveTables::RankedNumbers(m_grdRitardatari->Content());
    return rankings.PosRitardo(number);
}

qint64 contStorico::GetPosFrequenza(qint64 number) const
{
    NumberRankings rankings;
    rankings.frequenti = ArchiveTables::RankedNumbers(m_grdFrequenti->Content());
    return rankings.PosFrequenza(number);
}

void contStorico::grdEstrazioni_Change()
{
    // SelectedRow is negative when no row is selected; then nothing is handed over but the grids
    // still repaint.
    const int row = m_grdEstrazioni->SelectedRow();
    if (row >= 0 && m_checkTarget)
        HandDrawToCheck(m_grdEstrazioni->Content().Tag(row), *m_checkTarget);
    // The frames and bold numbers follow the selected draw, and go when none is selected.
    m_grdEstrazioni->viewport()->update();
    m_grdRitardatari->viewport()->update();
    m_grdFrequenti->viewport()->update();
}

void contStorico::cmdAggiornaEstrazioni_Action()
{
    // The window returns only once closed, so the refresh follows it; without a window the button
    // just refreshes.
    if (m_showDownloadWindow)
        m_showDownloadWindow();
    RefreshData();
}
