#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// Helpers shared by every page and window: message dialogs, number, date and random helpers.
namespace mFunz {

// A modal notice with a title, a prominent message and a smaller explanation. With the
// question flag the dialog shows the question icon and a single confirming button.
void ShowDialog(const QString& title, const QString& message, const QString& explanation,
                bool question);

// A yes/no question; true exactly when the user pressed the confirming button.
bool ShowQuestionYesNo(const QString& title, const QString& message, const QString& explanation);

// The value with exactly `decimals` decimals (a negative count counts as 0), a point as
// decimal separator whatever the locale, and no grouping separators. A value that is not a
// finite number (NaN, infinity) gives an empty text.
QString FormatText(double value, qint64 decimals);

// A whole number drawn uniformly from low..high, both included. Safe to call from worker
// threads. A range whose low end is above its high end is refused: 0 and a debug line.
qint64 RandomNumber(qint64 low, qint64 high);

// Reseeds the generator behind RandomNumber, so that a run can be repeated.
void SeedRandomNumber(quint64 seed);

// Day and month as two digits, year as four, joined by the separator ("05/03/2024").
QString LongEuropeanDate(const QDate& date, const QString& separator);

}  // namespace mFunz
