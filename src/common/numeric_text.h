#pragma once

#include <QString>
#include <QtGlobal>

// Numbers typed into fields and read from text files: the number a text begins with.

// The decimal number at the start of the text (blanks before it skipped, a sign and a
// fraction with a point allowed: "2.5" gives 2.5, "12abc" 12, ".5" 0.5); 0 when the text
// does not begin with one ("", "abc", "-").
double NumericValue(const QString& text);

// NumericValue cut toward zero to a whole number ("2.9" gives 2, "-0.5" gives 0).
qint64 TruncatedValue(const QString& text);
