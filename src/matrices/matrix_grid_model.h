#pragma once

#include "matrices/matrix_positions.h"

#include <QAbstractTableModel>

#include <functional>

// The rows of the matrix page's column and development grids: "Col." (the row's ordinal
// from 1 and "°") and the five values of each column, made when the view asks for them from
// the list the page holds, so that a matrix of millions of columns shows at once. It never
// sorts.
class ModelloColonneMatrice : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColonne = 6;
    // The five values of a row.
    using Valori = std::function<PosizioniColonna(qint64 riga)>;

    using QAbstractTableModel::QAbstractTableModel;

    // Shows `righe` rows whose values `valori` gives, in place of the rows shown before.
    void Mostra(qint64 righe, Valori valori);
    // No rows.
    void Svuota();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The cell's text; column 0 is right-aligned, the others centred.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int m_righe = 0;
    Valori m_valori;
};
