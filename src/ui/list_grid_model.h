#pragma once

#include "ui/grid_content.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of a list grid held in memory: headings, cell texts, a tag per row, and each
// column's alignment (centred unless given). It never sorts.
class ListGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row and heading at once; columns beyond `alignments` are centred.
    void SetContent(GridContent content, QList<Qt::Alignment> alignments = {});
    const GridContent& Content() const { return m_content; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    GridContent m_content;
    QList<Qt::Alignment> m_alignments;
};
