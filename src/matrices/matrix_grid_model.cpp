/*
 * Feeds a Qt table view from a callback. Mostra swaps in a row count and a function that yields a
 * row's five values, and data calls that function for each cell it shows, so no rows are stored
 * here. Column 0 shows the ordinal, and columns 1..5 show the values.
 */
#include "matrices/matrix_grid_model.h"

#include <limits>

void ModelloColonneMatrice::Mostra(qint64 righe, Valori valori)
{
    beginResetModel();
    // A view counts its rows in an int.
    m_righe = static_cast<int>(std::min<qint64>(righe, std::numeric_limits<int>::max()));
    m_valori = std::move(valori);
    endResetModel();
}

void ModelloColonneMatrice::Svuota() { Mostra(0, {}); }

int ModelloColonneMatrice::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_righe; }

int ModelloColonneMatrice::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColonne; }

QVariant ModelloColonneMatrice::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_righe || index.column() >= kColonne)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == 0 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    if (index.column() == 0)
        return QString::number(index.row() + 1) + QStringLiteral("°");
    // Runs at every paint of the cell; view column c shows value c - 1 of the row.
    return QString::number(m_valori(index.row())[static_cast<size_t>(index.column() - 1)]);
}

QVariant ModelloColonneMatrice::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList headings = {QStringLiteral("Col."), QStringLiteral("N.1"), QStringLiteral("N.2"),
                                         QStringLiteral("N.3"),  QStringLiteral("N.4"), QStringLiteral("N.5")};
    if (orientation != Qt::Horizontal)
        return QVariant();
    // value() gives an empty string for a section past the six headings.
    if (role == Qt::DisplayRole)
        return headings.value(section);
    if (role == Qt::TextAlignmentRole)
        return int((section == 0 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
    return QVariant();
}
