#include "archive/archive_grid.h"

#include "ui/list_grid_model.h"

ArchiveGrid::ArchiveGrid(QWidget* parent) : ListGrid(kRowHeight, parent), m_model(new ListGridModel(this))
{
    setModel(m_model);
}

void ArchiveGrid::SetContent(GridContent content)
{
    const QString widths = content.columnWidths;
    m_model->SetContent(std::move(content));
    SetColumnWidths(widths);
    viewport()->update();
}

const GridContent& ArchiveGrid::Content() const { return m_model->Content(); }

void ArchiveGrid::SetCellPainter(const ArchiveCellPainter* painter)
{
    m_painter = painter;
    ListGrid::SetCellPainter(painter);
}
