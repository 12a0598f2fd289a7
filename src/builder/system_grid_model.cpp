/*
 * Presents a list of columns as a read-only table, one row per column: its number, its five
 * numbers and statistics computed by CalcolaStatistiche. Riempi and Svuota replace the whole list
 * inside a model reset, so attached views re-read everything. data builds each cell's text through
 * TestoCella every time it is asked, with nothing cached. TestoColPiuLungo gives the longest text
 * the first cell can hold for the current list.
 */
#include "builder/system_grid_model.h"

#include <QStringList>

const std::array<int, ModelloSistema::kColonne> ModelloSistema::kLarghezze = {50, 36, 36, 36, 36, 36, 37, 36, 36,
                                                                              30, 29, 29, 43, 47, 47, 47, 47};

StatisticheColonna CalcolaStatistiche(const std::array<qint64, 5>& numeri)
{
    StatisticheColonna s;
    // 99 is above any gap between two numbers of 1..55, so the first gap replaces it.
    s.distanzaMin = 99;
    for (size_t i = 0; i < numeri.size(); ++i) {
        const qint64 n = numeri[i];
        s.somma += n;
        if (n % 2 == 0)
            ++s.pari;
        else
            ++s.dispari;
        // Multiples of 11 count as twins: 11, 22, 33, 44, 55.
        if (n % 11 == 0)
            ++s.gemelli;
        // Numbers 1..11 go to range 0, 12..22 to range 1 and so on up to 45..55 in range 4.
        // Numbers outside 1..55 count in no range.
        if (n >= 1 && n <= 55)
            ++s.decine[static_cast<size_t>((n - 1) / 11)];
        if (i > 0) {
            // Gaps are taken between neighbours in the given order. For the ascending 3, 10, 12,
            // 30, 41 they are 7, 2, 18 and 11, giving minimum 2 and maximum 18.
            const qint64 distanza = n - numeri[i - 1];
            if (distanza < s.distanzaMin)
                s.distanzaMin = distanza;
            if (distanza > s.distanzaMax)
                s.distanzaMax = distanza;
        }
    }
    return s;
}

ModelloSistema::ModelloSistema(QObject* parent) : QAbstractTableModel(parent) {}

int ModelloSistema::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_colonne.size());
}

int ModelloSistema::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColonne; }

QVariant ModelloSistema::data(const QModelIndex& index, int role) const
{
    // Rows past the end of the list give an empty value instead of reading outside it.
    if (!index.isValid() || index.row() >= m_colonne.size())
        return {};
    if (role == Qt::DisplayRole)
        return TestoCella(m_colonne.At(index.row()), index.column());
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment orizzontale = index.column() == 0 ? Qt::AlignRight : Qt::AlignHCenter;
        return QVariant::fromValue(orizzontale | Qt::AlignVCenter);
    }
    return {};
}

QVariant ModelloSistema::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList intestazioni = {
        QStringLiteral("Col."),  QStringLiteral("N.1"),   QStringLiteral("N.2"),   QStringLiteral("N.3"),
        QStringLiteral("N.4"),   QStringLiteral("N.5"),   QStringLiteral("\u2211"), QStringLiteral("Par."),
        QStringLiteral("Dis."),  QStringLiteral("\u2161"), QStringLiteral("\u2193"), QStringLiteral("\u2191"),
        QStringLiteral("1-11"),  QStringLiteral("12-22"), QStringLiteral("23-33"), QStringLiteral("34-44"),
        QStringLiteral("45-55"),
    };
    // Only horizontal headers exist; row headers and sections out of range give an empty value.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColonne)
        return {};
    if (role == Qt::DisplayRole)
        return intestazioni.at(section);
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment orizzontale = section == 0 ? Qt::AlignRight : Qt::AlignHCenter;
        return QVariant::fromValue(orizzontale | Qt::AlignVCenter);
    }
    return {};
}

void ModelloSistema::Riempi(const ColonneCompatte& colonne)
{
    beginResetModel();
    // The list is replaced between beginResetModel and endResetModel, so views drop their rows
    // before the row count changes.
    m_colonne = colonne;
    endResetModel();
}

void ModelloSistema::Svuota()
{
    beginResetModel();
    m_colonne.Clear();
    endResetModel();
}

QString ModelloSistema::TestoColPiuLungo() const
{
    if (m_colonne.isEmpty())
        return {};
    // The longest number of a range stands at one of its ends.
    const auto [minimo, massimo] = m_colonne.EstremiID();
    // The first cell depends only on ID, so a blank column carrying each end ID is formatted. With
    // IDs 1..1000 the result is "1000°".
    ClsColonna colonna;
    colonna.ID = minimo;
    const QString primo = TestoCella(colonna, 0);
    colonna.ID = massimo;
    const QString ultimo = TestoCella(colonna, 0);
    // On equal lengths the text of the largest ID is returned.
    return primo.size() > ultimo.size() ? primo : ultimo;
}

QString ModelloSistema::TestoCella(const ClsColonna& colonna, int cella)
{
    const std::array<qint64, 5> numeri{colonna.Num1, colonna.Num2, colonna.Num3, colonna.Num4, colonna.Num5};
    // The first cell is the ID followed by a degree sign, as in 12°.
    if (cella == 0)
        return QString::number(colonna.ID) + QStringLiteral("\u00B0");
    if (cella >= 1 && cella <= 5)
        return QString::number(numeri[static_cast<size_t>(cella - 1)]);
    // Each call for a statistic cell recomputes all the statistics of its column.
    const StatisticheColonna s = CalcolaStatistiche(numeri);
    switch (cella) {
    case 6:
        return QString::number(s.somma);
    case 7:
        return QString::number(s.pari);
    case 8:
        return QString::number(s.dispari);
    case 9:
        return QString::number(s.gemelli);
    case 10:
        return QString::number(s.distanzaMin);
    case 11:
        return QString::number(s.distanzaMax);
    default:
        // Cells from 12 on map to range cella − 12, so cell 12 shows the count in 1..11. Any other
        // cell gives an empty text.
        if (cella >= 12 && cella < kColonne)
            return QString::number(s.decine[static_cast<size_t>(cella - 12)]);
        return {};
    }
}
