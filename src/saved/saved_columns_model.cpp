/*
 * Presents a system's compactly held columns as an eight-column table: the stored column number,
 * the five numbers, then the hits of the last check. Carica and Svuota reset the whole model.
 * MostraEsiti only signals a change in the two hit columns, so showing a check never reloads the
 * columns.
 */
#include "saved/saved_columns_model.h"

#include "saved/system_check.h"

namespace {

// Of the columns' numbers, the least or the largest, whichever has the longer text.
qint64 PiuLungo(const ColonneCompatte& colonne)
{
    // Text lengths are compared rather than values, so a negative least number can win through its
    // minus sign. On a tie the largest is returned; for example, -5 and 12 both have two
    // characters, so 12 is returned.
    const auto [minimo, massimo] = colonne.EstremiID();
    return QString::number(minimo).size() > QString::number(massimo).size() ? minimo : massimo;
}

}  // namespace

QString SavedColumnsModel::Carica(qint64 idSS01, qint64 expected)
{
    beginResetModel();
    const QString problema = CaricaColonne(idSS01, m_colonne, expected);
    // The previous system's hits are dropped together with its columns, so no stale Ris. or Ext.
    // values show.
    m_esiti.clear();
    m_idSistema = idSS01;
    m_numeroPiuLungo = PiuLungo(m_colonne);
    endResetModel();
    return problema;
}

void SavedColumnsModel::Svuota()
{
    beginResetModel();
    m_colonne.Clear();
    m_esiti.clear();
    m_idSistema = -1;
    m_numeroPiuLungo = 0;
    endResetModel();
}

void SavedColumnsModel::MostraEsiti(std::vector<quint8> esiti)
{
    m_esiti = std::move(esiti);
    // With no rows, index(0, …) and index(-1, …) would be invalid, so no signal is sent.
    if (rowCount() > 0)
        emit dataChanged(index(0, kRis), index(rowCount() - 1, kExt), {Qt::DisplayRole});
}

int SavedColumnsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_colonne.size());
}

int SavedColumnsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColonne; }

QString SavedColumnsModel::cellText(int row, int column) const
{
    if (column == kCol)
        return QString::number(m_colonne.ID(row)) + QStringLiteral("°");
    // Columns 1..5 map onto the column's five numbers through column - kN1.
    if (column <= kN5)
        return QString::number(m_colonne.Numeri(row)[column - kN1]);
    // Rows beyond the stored hits show empty Ris. and Ext. This includes every row before the
    // first check.
    if (static_cast<size_t>(row) >= m_esiti.size())
        return QString();
    const quint8 esito = m_esiti[static_cast<size_t>(row)];
    return QString::number(column == kRis ? EsitoVerifica::Normali(esito) : EsitoVerifica::Extra(esito));
}

QVariant SavedColumnsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColonne)
        return QVariant();
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == kCol ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
    return QVariant();
}

QVariant SavedColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList headings = {QStringLiteral("Col."), QStringLiteral("N.1"), QStringLiteral("N.2"),
                                         QStringLiteral("N.3"),  QStringLiteral("N.4"), QStringLiteral("N.5"),
                                         QStringLiteral("Ris."), QStringLiteral("Ext.")};
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return headings.value(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QVariant();
}
