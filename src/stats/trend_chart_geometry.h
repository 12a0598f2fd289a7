#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QtGlobal>

// Where the two trend charts draw, in canvas pixels from the top-left corner. Margins of 30
// on the left, top and bottom; the horizontal axis stops short of the right edge by its
// title's width and 20 pixels, so the title stands after it. The horizontal axis is cut into
// `columns` equal parts, the vertical one into `units` units from 0 on the horizontal axis to
// `units` at the top. Every computed coordinate is cut toward zero.
class TrendChartGeometry {
public:
    static constexpr int kMargin = 30;

    TrendChartGeometry(int width, int height, double axisTitleWidth, qint64 columns, qint64 units);

    int PlotWidth() const { return m_plotWidth; }
    int PlotHeight() const { return m_plotHeight; }
    double ColumnStep() const { return m_columnStep; }
    double UnitStep() const { return m_unitStep; }

    // Where the axes meet, (30, height - 30).
    QPoint Origin() const { return {kMargin, kMargin + m_plotHeight}; }
    // The right end of the horizontal axis.
    QPoint AxisEnd() const { return {kMargin + m_plotWidth, kMargin + m_plotHeight}; }
    // The left end of the horizontal axis's title on its baseline.
    QPointF AxisTitleBaseline() const { return {kMargin + m_plotWidth + 5.0, kMargin + m_plotHeight + 5.0}; }

    // The x of the i-th mark of the horizontal axis.
    int ColumnX(qint64 i) const;
    // The y of a value on the vertical scale; values beyond the scale lie beyond the axis.
    int ValueY(qint64 value) const;
    // The y of the j-th unit counted down from the top of the vertical axis.
    int UnitFromTopY(qint64 j) const;

    // The line through the values, the first at mark 1, starting from the origin.
    QList<QPoint> Polyline(const QList<qint64>& values) const;

private:
    int m_plotWidth;
    int m_plotHeight;
    double m_columnStep;
    double m_unitStep;
};
