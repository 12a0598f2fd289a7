#pragma once

#include "builder/compact_columns.h"

#include <QAbstractTableModel>
#include <array>

// The statistics of one column of five numbers, ascending, as the result grid shows them.
struct StatisticheColonna {
    qint64 somma = 0;
    qint64 pari = 0;
    qint64 dispari = 0;
    qint64 gemelli = 0;  // multiples of 11
    qint64 distanzaMin = 0;
    qint64 distanzaMax = 0;
    std::array<qint64, 5> decine{};  // how many lie in 1..11, 12..22, 23..33, 34..44, 45..55
};
StatisticheColonna CalcolaStatistiche(const std::array<qint64, 5>& numeri);

// The rows of the builder's result grid grdSistema: one per column of the system shown,
// in its order, with seventeen cells each: "Col." (the column's number and "°"), its five
// numbers, the sum, the even and odd counts, the twins, the least and greatest gap and the
// counts of the five number ranges. The cells are made when the view asks for them, so a
// system of millions of columns shows at once.
class ModelloSistema : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColonne = 17;
    // The widths of the grid's columns in pixels, column 0 to 16.
    static const std::array<int, kColonne> kLarghezze;

    explicit ModelloSistema(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The cell's text; column 0 is right-aligned, the others centred.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Shows these columns in place of whatever the grid showed (VisualizzaRidotto).
    void Riempi(const ColonneCompatte& colonne);
    // Removes every row.
    void Svuota();

    // The text of one cell of a column's row.
    static QString TestoCella(const ClsColonna& colonna, int cella);
    // Of the rows' "Col." texts, one with the most characters; empty when there are no rows.
    QString TestoColPiuLungo() const;

private:
    ColonneCompatte m_colonne;
};
