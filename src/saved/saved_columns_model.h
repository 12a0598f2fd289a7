#pragma once

#include "saved/saved_columns.h"

#include <QAbstractTableModel>
#include <vector>

// The columns grid of the saved-systems page over a system's compactly held columns: the
// system's k-th column in row k, with "Col." (its stored number and "°"), its five numbers,
// and its hits "Ris." and "Ext." once a check has run. It never sorts.
class SavedColumnsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonna { kCol = 0, kN1 = 1, kN5 = 5, kRis = 6, kExt = 7, kColonne = 8 };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the columns by those of the saved system idSS01 (expected: how many it
    // should have, a hint); the hits are empty until the next check. A read that fails holds
    // no column and gives what kept the file from being read (see CaricaColonne); otherwise
    // the result is empty.
    QString Carica(qint64 idSS01, qint64 expected = 0);
    // No columns.
    void Svuota();
    // The key of the system whose columns are held; -1 when none.
    qint64 IdSistema() const { return m_idSistema; }
    const ColonneCompatte& Colonne() const { return m_colonne; }
    // Of the held columns' numbers, the one with the longest text (0 when none is held).
    qint64 NumeroPiuLungo() const { return m_numeroPiuLungo; }

    // Shows the hits of a check: one byte per row, as EsitoVerifica::esiti holds them.
    void MostraEsiti(std::vector<quint8> esiti);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(int row, int column) const;

    ColonneCompatte m_colonne;
    std::vector<quint8> m_esiti;
    qint64 m_idSistema = -1;
    qint64 m_numeroPiuLungo = 0;
};
