/*
 * Turns the slip's millimetre layout into the page's drawing units and splits a run of columns
 * into slips. GetPosXX and GetPosYY place each number 1..55 in the 10 by 6 grid. The constructor
 * fixes the units per millimetre once from the sheet size, the slip size and the zoom. Every
 * rectangle then derives from Panel: Box from Panel, and NumberBox and Extra from Box.
 */
#include "printing/slip_geometry.h"

#include <cmath>

namespace mStampa {

namespace {

constexpr int kPanels = 5;

double lunghezzaValida(double value, double fallback)
{
    return std::isfinite(value) && value > 0 ? value : fallback;
}

}  // namespace

qint64 GetPosXX(qint64 n)
{
    if (n < 1 || n > 55)
        return 0;
    // n = 1 gives column 6, row 1, and n = 6 gives column 1, row 2. n = 55 gives column 10, row 6,
    // so the first five boxes of row 1 are left empty.
    return (n + 4) % 10 + 1;
}

qint64 GetPosYY(qint64 n)
{
    if (n < 1 || n > 55)
        return 0;
    return (n + 4) / 10 + 1;
}

SlipGeometry::SlipGeometry(const Calibrazione& calibrazione, double sheetWidth, double sheetHeight)
    : m_c(calibrazione)
{
    const Calibrazione defaults;
    // A 594-unit-wide sheet and a 99 mm slip give 6 units per mm; with ZoomX 1.0111 that becomes
    // about 6.067.
    m_d = sheetWidth / lunghezzaValida(m_c.SchedinaLarghezza, defaults.SchedinaLarghezza) * m_c.ZoomX;
    m_f = sheetHeight / lunghezzaValida(m_c.SchedinaAltezza, defaults.SchedinaAltezza) * m_c.ZoomY;
}

QRectF SlipGeometry::Panel(int k) const
{
    const double x0 = (m_c.ColonnaInizioX + m_c.OffsetLeft) * m_d;
    // The offsets are added before scaling, so the zoom stretches them too. For panel 3 the
    // defaults give (30 + 1.3) + 24.5 × 2 = 80.3 mm.
    const double yk = (m_c.ColonnaInizioY + m_c.OffsetTop) * m_f + m_c.ColonnaDistanzaY * m_f * (k - 1);
    return QRectF(x0, yk, m_c.ColonnaLarghezza * m_d, m_c.ColonnaAltezza * m_f);
}

QRectF SlipGeometry::Box(int k, int c, int r) const
{
    const QRectF panel = Panel(k);
    const double mx = panel.left() + m_c.MarcatoreInizioX * m_d;
    const double my = panel.top() + m_c.MarcatoreInizioY * m_f;
    return QRectF(mx + (c - 1) * m_c.MarcatoreDistanzaX * m_d, my + (r - 1) * m_c.MarcatoreDistanzaY * m_f,
                  m_c.MarcatoreLarghezza * m_d, m_c.MarcatoreAltezza * m_f);
}

std::optional<QRectF> SlipGeometry::NumberBox(int k, qint64 n) const
{
    if (GetPosXX(n) == 0)
        return std::nullopt;
    return Box(k, static_cast<int>(GetPosXX(n)), static_cast<int>(GetPosYY(n)));
}

QRectF SlipGeometry::Extra(int k) const
{
    const QRectF first = Box(k, 1, 1);
    // The Extra box has the size of box (1, 1), moved right by the panel's width plus ExtraX and
    // down by ExtraY.
    return first.translated(Panel(k).width() + m_c.ExtraX * m_d, m_c.ExtraY * m_f);
}

QPointF SlipGeometry::TitleBaseline() const { return QPointF(Panel(1).left(), (7 + m_c.OffsetTop) * m_f); }

QPointF SlipGeometry::LabelBaseline(int k) const
{
    const QRectF panel = Panel(k);
    return QPointF(panel.right() + 3 * m_f, panel.top() + 4 * m_f);
}

QList<Schedina> Schedine(qsizetype total, qint64 start, bool all)
{
    QList<Schedina> slips;
    // Starts below 1 count as 1 and become a 0-based index.
    qsizetype first = static_cast<qsizetype>(std::max<qint64>(start, 1)) - 1;
    // The do-while always yields a first slip, and `left` never goes below 0. With total 12, start
    // 1 and all, the slips are {0,5}, {5,5} and {10,2}; with start 20, the one slip is {19,0}.
    do {
        const qsizetype left = std::max<qsizetype>(total - first, 0);
        slips.append({first, static_cast<int>(std::min<qsizetype>(left, kPanels))});
        first += kPanels;
    } while (all && first < total);
    return slips;
}

}  // namespace mStampa
