/*
 * Builds every five-number column out of 55 in memory and times only how long SalvaColonneSistema
 * takes to store them under a header describing the whole integral system. The columns are
 * generated before the timer starts, and the system's key is read from the header once the save
 * has returned.
 */
#include "integral_system.h"

#include "builder/system_saving.h"

#include <QElapsedTimer>
#include <QStringList>

namespace {

// Every column of five numbers out of 55, in lexicographic order, numbered from 1.
ColonneCompatte TutteLeColonne()
{
    ColonneCompatte colonne;
    colonne.Reserve(kColonneIntegrale55);
    ColonneCompatte::Valori n{1, 2, 3, 4, 5};
    for (;;) {
        colonne.Append(n);
        int i = 4;
        // Finds the rightmost slot that can still grow, since slot i tops out at 51+i. From
        // {1,2,3,4,55} it stops at i=3, giving {1,2,3,5,6}. When no slot can grow, n is
        // {51,52,53,54,55}, the last column, already appended.
        while (i >= 0 && n[static_cast<size_t>(i)] == 51 + i)
            --i;
        if (i < 0)
            return colonne;
        ++n[static_cast<size_t>(i)];
        for (size_t j = static_cast<size_t>(i) + 1; j < n.size(); ++j)
            n[j] = static_cast<quint8>(n[j - 1] + 1);
    }
}

}  // namespace

std::optional<double> SalvaSistemaIntegrale(qint64* key)
{
    SS01_SISTEMI header;
    header.SS01_DATA = QDate::currentDate();
    header.SS01_NOME = QStringLiteral("Integrale 55");
    header.SS01_TOT_NUMERI = 55;
    QStringList numeri;
    for (int n = 1; n <= 55; ++n)
        numeri.append(QString::number(n));
    header.SS01_NUMERI = numeri.join(u',');
    header.SS01_IDX_GARANZIA = 0;
    header.SS01_GARANZIA_DEL = 5;
    header.SS01_GARANZIA_CON = 5;
    header.SS01_TOT_COLONNE = kColonneIntegrale55;

    const ColonneCompatte colonne = TutteLeColonne();
    QElapsedTimer timer;
    timer.start();
    if (!SalvaColonneSistema(header, colonne))
        return std::nullopt;
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (key)
        *key = header.SS01_ID;
    return seconds;
}
