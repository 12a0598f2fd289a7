#pragma once

#include "printing/printer_calibration.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

// Where the marks of a play slip fall on a printed page. The slip holds five column panels,
// one above the other; each panel holds the boxes of the numbers 1..55 in a grid of 10
// columns and 6 rows, the first five boxes of the first row belonging to no number, and an
// Extra box beyond its right end.
namespace mStampa {

// The grid column (1..10) and row (1..6) of the box of number n; 0 when n is outside 1..55.
qint64 GetPosXX(qint64 n);
qint64 GetPosYY(qint64 n);

// The slip laid over a printed page: positions in the page's drawing units from the
// top-left corner of its drawable area, x to the right and y downwards. The whole sheet,
// not its drawable area, stands for the slip's width and height; the zoom factors stretch
// the layout from the origin, offsets included. Panels are numbered 1..5.
class SlipGeometry {
public:
    // A slip width or height that is zero, negative or not finite counts as the default.
    SlipGeometry(const Calibrazione& calibrazione, double sheetWidth, double sheetHeight);

    // Drawing units per millimetre, across and down.
    double D() const { return m_d; }
    double F() const { return m_f; }

    // The outline of panel k.
    QRectF Panel(int k) const;
    // The box of grid column c (1..10) and row r (1..6) of panel k.
    QRectF Box(int k, int c, int r) const;
    // The box of number n in panel k; none when n is outside 1..55.
    std::optional<QRectF> NumberBox(int k, qint64 n) const;
    // The Extra box of panel k.
    QRectF Extra(int k) const;

    // The left end of the baseline of the test page's title and of panel k's label.
    QPointF TitleBaseline() const;
    QPointF LabelBaseline(int k) const;

private:
    Calibrazione m_c;
    double m_d;
    double m_f;
};

// One printed slip: the index (from 0) of the column in its top panel and how many columns
// it carries (0..5), the others' panels staying blank.
struct Schedina {
    qsizetype first = 0;
    int count = 0;
};

// The slips that print `total` columns from the position `start` (counted from 1; below 1
// counts as 1), five to a slip: with `all` slip after slip until the columns run out,
// without it the first slip only. There is always at least one slip, blank when no column
// lies at the start; a slip is added only for a column that goes onto it.
QList<Schedina> Schedine(qsizetype total, qint64 start, bool all);

}  // namespace mStampa
