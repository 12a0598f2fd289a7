#include "common/numeric_text.h"

#include <algorithm>
#include <cmath>

namespace
{

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

double NumericValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    QString number;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        number += text[i++];
    qsizetype digits = 0;
    // A '0' goes before the digits, and another after any fraction, so the copy always parses:
    // ".5" becomes "0.5" and "3." becomes "03.0".
    number += u'0';
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits)
        number += text[i];
    if (i < text.size() && text[i] == u'.') {
        number += u'.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits)
            number += text[i];
        number += u'0';
    }
    // digits counts the digits on both sides of the point, so "." or "-" alone gives 0.
    return digits > 0 ? number.toDouble() : 0.0;
}

qint64 TruncatedValue(const QString& text)
{
    // Far beyond any number a field can hold, and within the range of a 64-bit integer.
    constexpr double kLimit = 9.0e18;
    // Clamping before the cast keeps the conversion in range; a 25-digit text is cut to 9.0e18
    // first.
    return static_cast<qint64>(std::trunc(std::clamp(NumericValue(text), -kLimit, kLimit)));
}
