#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

class RecordSet;

// What one list grid shows: headings, the widths text, the alignments, and the cell texts
// of every row with the row's record as its tag. A grid is rebuilt whole from one of these.
struct GridContent {
    QStringList headings;
    // Widths in column order joined by ",": pixels, or "*" for an equal share of the rest.
    QString columnWidths;
    // Horizontal alignment of each column's texts, headings included; centred where missing.
    QList<Qt::Alignment> alignments;
    std::vector<QStringList> cells;
    std::vector<QVariantMap> tags;

    int ColumnCount() const { return static_cast<int>(headings.size()); }
    int RowCount() const { return static_cast<int>(cells.size()); }
    // The text of a cell; empty outside the rows and columns.
    QString Cell(int row, int column) const;
    const QVariantMap& Tag(int row) const { return tags[static_cast<size_t>(row)]; }
    Qt::Alignment Alignment(int column) const { return alignments.value(column, Qt::AlignHCenter); }

    void AddRow(QStringList rowCells, QVariantMap tag);
};

// Every field of the record set's current row under its name (a NULL stays a null variant).
QVariantMap RecordTag(const RecordSet& rs);

// A cell text read as a number: its leading numeric part, cut to its integer part;
// text without one reads as 0 ("12°" gives 12, "" gives 0).
qint64 LeadingNumber(const QString& text);
