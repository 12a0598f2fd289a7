#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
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
    // The tag of each row. The rows of SetRecordRows get theirs from their record set when it
    // is first asked for, so that a list of thousands of records builds only the tags it reads.
    mutable std::vector<QVariantMap> tags;
    std::shared_ptr<const RecordSet> tagRecords;

    int ColumnCount() const { return static_cast<int>(headings.size()); }
    int RowCount() const { return static_cast<int>(cells.size()); }
    // The text of a cell; empty outside the rows and columns.
    QString Cell(int row, int column) const;
    const QVariantMap& Tag(int row) const;
    Qt::Alignment Alignment(int column) const { return alignments.value(column, Qt::AlignHCenter); }

    void AddRow(QStringList rowCells, QVariantMap tag);
    // Replaces the rows: row i shows rowCells[i] and its tag is RecordTag of the record set's row i.
    void SetRecordRows(std::vector<QStringList> rowCells, std::shared_ptr<const RecordSet> records);
};

// Every field of the record set's current row, or of the given row, under its name (a NULL
// stays a null variant).
QVariantMap RecordTag(const RecordSet& rs);
QVariantMap RecordTag(const RecordSet& rs, int row);

// A cell text read as a number: its leading numeric part, cut to its integer part;
// text without one reads as 0 ("12°" gives 12, "" gives 0).
qint64 LeadingNumber(const QString& text);
