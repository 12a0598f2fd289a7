#pragma once

#include "ui/page_container.h"

#include <QList>

class CustButton;
class Numbers55;
class PageHost;
class QComboBox;
class QLabel;

// The system builder page.
class contCreaSistema : public PageContainer {
    Q_OBJECT
public:
    explicit contCreaSistema(QWidget* parent = nullptr);

    // The main window, set when the page opens.
    PageHost* ParentWindow = nullptr;

    // True when the board or a condition changed since the last run: the next run rebuilds
    // every stage instead of only redoing the reduction.
    bool bSistemaDaRiElaborare = false;

    // Refreshes the counters of selected, free and disabled numbers from the board.
    void AggiornaLabel();

    // True while a generation runs; the board and the conditions must not change then.
    bool ElaborazioneInCorso() const { return m_elaborazioneInCorso; }

    // Selects on the board the numbers a statistics window sends, skipping any outside
    // 1..55, refreshes the counters and marks the page for re-elaboration. Refused, with a
    // message, while a generation runs; true when the numbers were taken.
    bool ImportaNumeri(const QList<qint64>& numeri);

    Numbers55* oNumeri = nullptr;
    QLabel* lblNumSel = nullptr;
    QLabel* lblNumDesel = nullptr;
    QLabel* lblNumDis = nullptr;
    CustButton* cmdAzzera = nullptr;
    CustButton* cmdEseguiAlgoritmo = nullptr;
    // The stored algorithms; only the algorithm editor fills it. Each entry's data is the
    // algorithm's row (AL01_ID, AL01_DATA, AL01_NOME, AL01_DESCR) as a QVariantMap.
    QComboBox* cboAlgoritmi = nullptr;

private:
    void cmdAzzera_Action();

    bool m_elaborazioneInCorso = false;
};
