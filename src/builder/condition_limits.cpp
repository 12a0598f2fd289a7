/*
 * Corrects the texts of the builder's bounded and fixed-number condition fields, and turns a gap
 * slider's value into its caption and example line; nothing keeps state between calls.
 */
#include "builder/condition_limits.h"

#include "common/numeric_text.h"

#include <QStringList>

namespace ConditionLimits
{

QString Limita(const QString& text, qint64 limite)
{
    // The floor runs before the ceiling: with a limit of 5, "-3" becomes "0" and "9" becomes "5".
    QString corrected = NumericValue(text) < 0 ? QStringLiteral("0") : text;
    if (NumericValue(corrected) > static_cast<double>(limite))
        corrected = QString::number(limite);
    return corrected;
}

Fissa CorreggiFissa(const QString& text)
{
    Fissa fissa{text, false};
    if (NumericValue(text) <= 0) {
        fissa.testo = QStringLiteral("0");
        fissa.spenta = true;
    }
    // Reads the text already floored, so "-2" ends as "0" switched off, while "70" ends as "55"
    // still on.
    if (NumericValue(fissa.testo) > 55)
        fissa.testo = QStringLiteral("55");
    return fissa;
}

QString CaptionDistanzaMin(qint64 distanza)
{
    return QStringLiteral("Estrai solo le sestine con una Distanza Minima tra i numeri di: ") +
           QString::number(distanza);
}

QString CaptionDistanzaMax(qint64 distanza)
{
    return QStringLiteral("Estrai solo le sestine con una Distanza Massima tra i numeri di: ") +
           QString::number(distanza);
}

QString EsempioDistanzaMin(qint64 distanza)
{
    QStringList numeri;
    // With a distance of 4 the line reads "Esempio ( 1 - 5 - 9 - 13 - 17 )".
    for (qint64 k = 0; k < 5; ++k)
        numeri.append(QString::number(1 + k * distanza));
    return QStringLiteral("Esempio ( ") + numeri.join(QStringLiteral(" - ")) + QStringLiteral(" )");
}

}  // namespace ConditionLimits
