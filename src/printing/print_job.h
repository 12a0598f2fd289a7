#pragma once

#include <QPageRanges>
#include <QPainter>
#include <QString>

class QPrinter;

namespace mStampa {

// One print job on a printer whose dialogs were confirmed, its pages reached in order as the
// drawing goes. Only the pages that the print dialog's range lets through reach the printer:
// the painter opens on the first of them, in units of 1/72 inch from the top-left corner of
// the drawable area, and a new sheet starts only between two printed pages.
class LavoroDiStampa {
public:
    // `titolo` names the print in the messages of Termina.
    LavoroDiStampa(QPrinter& printer, const QString& titolo);
    ~LavoroDiStampa();
    LavoroDiStampa(const LavoroDiStampa&) = delete;
    LavoroDiStampa& operator=(const LavoroDiStampa&) = delete;

    // How many of the pages 1..total the range lets through.
    qint64 Scelte(qint64 total) const;

    // Moves to page n (counted from 1, after the pages already reached); true when it is
    // printed, the painter then drawing on it.
    bool Pagina(qint64 n);
    // True once no page from the current one on can be printed: the drawing has moved past
    // the range's last page, or the job did not start.
    bool Concluso() const;
    QPainter& g() { return m_g; }
    // Marks the job as failed for the reason given, in words for the user: Termina says so.
    void Fallita(const QString& motivo);

    // Sends the job. A job that the printer did not take, or that reached no page of the
    // range, is said to the user.
    void Termina();

private:
    QPrinter& m_printer;
    QString m_titolo;
    QPageRanges m_range;  // empty: every page
    QPainter m_g;
    qint64 m_pagina = 0;
    qint64 m_stampate = 0;
    bool m_fallita = false;
    QString m_motivo;  // why the drawing failed; empty when the printer is to blame
};

}  // namespace mStampa
