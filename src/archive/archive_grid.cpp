/*
 * Keeps a grid's rows in one ListGridModel that it creates. Every change, whether new content,
 * cleared rows or appended rows, goes through SetContent, which replaces the whole model content,
 * reapplies the column widths and repaints.
 */
#include "archive/archive_grid.h"

#include "ui/list_grid_model.h"

ArchiveGrid::ArchiveGrid(QWidget* parent) : ListGrid(kRowHeight, parent), m_model(new ListGridModel(this))
{
    setModel(m_model);
}

void ArchiveGrid::SetContent(GridContent content)
{
    // The widths are copied first because the content is moved into the model on the next line.
    const QString widths = content.columnWidths;
    m_model->SetContent(std::move(content));
    SetColumnWidths(widths);
    viewport()->update();
}

void ArchiveGrid::ClearRows()
{
    GridContent content = Content();
    content.cells.clear();
    content.tags.clear();
    content.tagRecords.reset();
    SetContent(std::move(content));
}

void ArchiveGrid::AppendRows(std::vector<QStringList> rows)
{
    GridContent content = Content();
    for (QStringList& row : rows)
        content.AddRow(std::move(row), {});
    SetContent(std::move(content));
}

const GridContent& ArchiveGrid::Content() const { return m_model->Content(); }

void ArchiveGrid::SetCellPainter(const ArchiveCellPainter* painter)
{
    m_painter = painter;
    ListGrid::SetCellPainter(painter);
}
