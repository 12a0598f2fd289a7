#pragma once

#include "ui/grid_content.h"

#include <QAbstractTableModel>

// A list grid's rows held in memory: cell texts, headings, alignments, row tags. It never sorts.
class ListGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row, heading, width and alignment at once.
    void SetContent(GridContent content);
    const GridContent& Content() const { return m_content; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    GridContent m_content;
};
