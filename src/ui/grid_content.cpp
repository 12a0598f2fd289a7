/*
 * Implements the cell and tag lookups of GridContent and the helpers that read record sets and
 * numbers. Tags for SetRecordRows rows are filled on demand from tagRecords.
 */
#include "ui/grid_content.h"

#include "db/record_set.h"

QString GridContent::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount())
        return QString();
    return cells[static_cast<size_t>(row)].value(column);
}

const QVariantMap& GridContent::Tag(int row) const
{
    QVariantMap& tag = tags[static_cast<size_t>(row)];
    // An empty map counts as not yet built, so a row whose record gives an empty map is read again
    // on each call; rows beyond the record count keep an empty tag.
    if (tag.isEmpty() && tagRecords && row < tagRecords->RecordCount())
        tag = RecordTag(*tagRecords, row);
    return tag;
}

void GridContent::AddRow(QStringList rowCells, QVariantMap tag)
{
    cells.push_back(std::move(rowCells));
    tags.push_back(std::move(tag));
}

void GridContent::SetRecordRows(std::vector<QStringList> rowCells, std::shared_ptr<const RecordSet> records)
{
    cells = std::move(rowCells);
    // Every tag is reset to empty so that Tag rebuilds each one from the new record set.
    tags.assign(cells.size(), QVariantMap());
    tagRecords = std::move(records);
}

QVariantMap RecordTag(const RecordSet& rs) { return RecordTag(rs, rs.CurrentRow()); }

QVariantMap RecordTag(const RecordSet& rs, int row)
{
    QVariantMap tag;
    if (row < 0 || row >= rs.RecordCount())
        return tag;
    for (int column = 0; column < rs.ColumnCount(); ++column)
        tag.insert(rs.ColumnName(column), rs.At(row, column));
    return tag;
}

qint64 LeadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    int end = 0;
    if (end < trimmed.size() && (trimmed[end] == u'-' || trimmed[end] == u'+'))
        ++end;
    const int digitsStart = end;
    while (end < trimmed.size() && trimmed[end].isDigit())
        ++end;
    if (end == digitsStart)
        return 0;
    // For "+12°" the sign and two digits give "+12", which is 12; "3.7" stops at the point and
    // gives 3. Too many digits for qint64 make toLongLong fail, which returns 0.
    return trimmed.left(end).toLongLong();
}
