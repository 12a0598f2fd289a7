#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QVariant>

// How the fields of a saved system's row record read when the system goes back into the
// builder.
namespace ReloadSettings {

// The numbers of a stored number list ("3,17,40" or "5-12-33"), each piece's leading whole
// number, in the stored order with repeats kept; a piece that names no number of 1..55 is
// skipped, and the empty text has none.
QList<qint64> Numeri(const QString& text, QChar separator);
// The builder's guarantee for a stored index: 0..3, or -1 (no choice) for any other value.
int IndiceGaranzia(const QVariant& stored);
// A stored condition flag: on exactly when it holds 1.
bool Attiva(const QVariant& stored);
// A stored value as a whole number; no value reads 0.
qint64 Intero(const QVariant& stored);
// A stored value as a field's text: an integer's decimal digits; no value gives "".
QString Testo(const QVariant& stored);

}  // namespace ReloadSettings
