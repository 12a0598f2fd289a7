/*
 * Formats the times, captions and progress values shown during a run. EtichettaFase builds on
 * HHMMSS, which builds on dueCifre.
 */
#include "builder/run_helpers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace RunHelpers {

namespace {

// Prefixing "00" and keeping the right two characters pads 7 to 07 and cuts 123 to 23.
QString dueCifre(qint64 valore) { return (QStringLiteral("00") + QString::number(valore)).right(2); }

}  // namespace

QString HHMMSS(qint64 secondi)
{
    // Each step truncates toward zero. 3725 s gives 1 hour, then 125/60 = 2 minutes, then 5
    // seconds: 01:02:05.
    const qint64 ore = static_cast<qint64>(std::trunc(static_cast<double>(secondi) / 3600.0));
    const qint64 minuti = static_cast<qint64>(std::trunc(static_cast<double>(secondi - ore * 3600) / 60.0));
    const qint64 resto = secondi - ore * 3600 - minuti * 60;
    return dueCifre(ore) + QLatin1Char(':') + dueCifre(minuti) + QLatin1Char(':') + dueCifre(resto);
}

QString EtichettaFase(int fase, qint64 secondi)
{
    static const QStringList prefissi = {QStringLiteral("Matrice: ("), QStringLiteral("Sistema integrale: ("),
                                         QStringLiteral("Sistema condizionato: ("),
                                         QStringLiteral("Sistema ridotto: (")};
    // A stage outside 0..3 gets an empty prefix from value(), leaving only the time and the
    // closing parenthesis.
    return prefissi.value(fase) + HHMMSS(secondi) + QLatin1Char(')');
}

QString EtichettaFaseFermata(int fase)
{
    static const QStringList etichette = {QStringLiteral("Matrice:"), QStringLiteral("Colonne integrale:"),
                                          QStringLiteral("Colonne condizionato:"),
                                          QStringLiteral("Colonne ridotto:")};
    return etichette.value(fase);
}

int ValoreBarra(qint64 presi, qint64 elementiIngresso)
{
    const qint64 ultimo = elementiIngresso - 1;
    // With one entry or none there is no last index to divide by, so any progress reads 100.
    if (ultimo <= 0)
        return presi > 0 ? 100 : 0;
    // Measured against the last index: 50 of 101 entries gives 50, and all 101 gives 101, clamped
    // to 100.
    const double valore = std::trunc(static_cast<double>(presi) * (100.0 / static_cast<double>(ultimo)));
    return static_cast<int>(std::clamp(valore, 0.0, 100.0));
}

}  // namespace RunHelpers
