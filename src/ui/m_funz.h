#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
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
// decimal separator whatever the locale, and no grouping separators.
QString FormatText(double value, qint64 decimals);

// The length of the decimal number at the very start of a text: an optional sign, digits,
// and a point followed by the fraction, with at least one digit; 0 when there is none.
qsizetype DecimalLength(QStringView text);

// The decimal number a text begins with, after any leading white space: an optional sign,
// digits, and a point followed by the fraction ("7.5 numeri" gives 7.5, "-2" gives -2,
// "4,5" gives 4). A text that begins with no number gives 0.
double LeadingDecimal(const QString& text);
// The same number with its fraction cut off toward zero ("6.9" gives 6, "12°" gives 12),
// held within the range of a 64-bit integer.
qint64 LeadingInteger(const QString& text);

// A whole number drawn uniformly from low..high, both included. Safe to call from worker
// threads. A range whose low end is above its high end is refused: 0 and a debug line.
qint64 RandomNumber(qint64 low, qint64 high);

// Reseeds the generator behind RandomNumber, so that a run can be repeated.
void SeedRandomNumber(quint64 seed);

// Day and month as two digits, year as four, joined by the separator ("05/03/2024").
QString LongEuropeanDate(const QDate& date, const QString& separator);

}  // namespace mFunz
