#pragma once

#include <QString>
#include <QtGlobal>

// The limits the builder's condition panel keeps its fields within, and the texts that
// follow its sliders. Every correction is silent: the nearer limit replaces the text.
namespace ConditionLimits
{

// Largest value of a sum field, of a count field (number ranges and twins) and of a field
// of the number-group dialog.
constexpr qint64 kSommaMassima = 999;
constexpr qint64 kConteggioMassimo = 5;
constexpr qint64 kPresenzaMassima = 6;

// A bounded field's text after its correction: a value below 0 becomes "0", then a value
// above the limit becomes the limit. Anything else stands, an empty text or one without a
// number included.
QString Limita(const QString& text, qint64 limite);

// A fixed-number field after its correction: a value of 0 or less becomes "0" and switches
// the condition off; a value above 55 becomes "55".
struct Fissa {
    QString testo;
    bool spenta = false;
};
Fissa CorreggiFissa(const QString& text);

// The captions of the two gap conditions and the example line under the least gap.
QString CaptionDistanzaMin(qint64 distanza);
QString CaptionDistanzaMax(qint64 distanza);
// "Esempio ( 1 - 1+d - 1+2d - 1+3d - 1+4d )", as computed (numbers above 55 included).
QString EsempioDistanzaMin(qint64 distanza);

}  // namespace ConditionLimits
