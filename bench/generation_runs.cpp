/*
 * Builds generation input with no conditions, the picked numbers stored after a leading 0, and the
 * list 1..n.
 */
#include "generation_runs.h"

DatiElaborazione DatiSenzaCondizioni(const QList<qint64>& numeri, qint64 iGaranziaRidotto)
{
    DatiElaborazione dati;
    dati.NumeriSelezionati = QList<qint64>{0} + numeri;
    dati.iGaranziaRidotto = iGaranziaRidotto;
    return dati;
}

QList<qint64> NumeriDaUnoA(qint64 n)
{
    QList<qint64> numeri;
    for (qint64 i = 1; i <= n; ++i)
        numeri.append(i);
    return numeri;
}
