/*
 * Draws what the two trend charts share: the colours a window sets on opening, the chart font,
 * text widths, the frame with both axes and their titles, and anti-aliased data and level lines.
 * The windows call PaintFrame first, then draw their own grid, then their lines.
 */
#include "stats/trend_chart_painting.h"

#include "ui/control_style.h"
#include "ui/pixel_shapes.h"

#include <QPainter>
#include <QPen>

void ColoriGrafico::SetColoriApertura()
{
    ColorGrafBack = QColor(QRgb(0xFFFFFE));
    ColorGrafBorder = QColor(QRgb(0x333333));
    ColorGrafLinee = QColor(QRgb(0x333333));
    ColorGrafLineeLight = QColor(QRgb(0x333333));
    ColorGrafTextAnno = QColor(QRgb(0x333333));
}

namespace TrendChartPainting {

QFont ChartFont(const QFont& canvasFont, bool bold)
{
    QFont font = canvasFont;
    // A pixel size, not a point size, so text height in canvas pixels does not follow the screen's
    // resolution.
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

double TextWidth(const QFont& font, const QString& text) { return ControlStyle::TextExtent(font, text, 10000).width(); }

void PaintFrame(QPainter& g, const QSize& size, const TrendChartGeometry& geometry, const ColoriGrafico& colori,
                const QFont& font, const QString& valueTitle, const QString& axisTitle)
{
    PixelShapes::FillRect(g, 0, 0, size.width(), size.height(), colori.ColorGrafBack);
    PixelShapes::OutlineRect(g, 0, 0, size.width(), size.height(), colori.ColorGrafBorder);

    g.setFont(font);
    g.setPen(colori.ColorGrafTextAnno);
    const int m = TrendChartGeometry::kMargin;
    // Centred over the vertical axis at x 30: its left end is 30 minus half its width, its
    // baseline at y 25, just above the axis's top.
    g.drawText(QPointF(m - TextWidth(font, valueTitle) / 2, m - 5), valueTitle);
    g.drawText(geometry.AxisTitleBaseline(), axisTitle);

    const QPoint origin = geometry.Origin();
    const QPoint end = geometry.AxisEnd();
    // The vertical axis from (30, 30) down to the origin, then the horizontal one from the origin
    // to AxisEnd.
    PixelShapes::Line(g, m, m, origin.x(), origin.y(), colori.ColorGrafLinee);
    PixelShapes::Line(g, origin.x(), origin.y(), end.x(), end.y(), colori.ColorGrafLinee);
}

void PaintLine(QPainter& g, const QList<QPoint>& points, const QColor& colour)
{
    // Saving and restoring keeps the antialiasing and the wide pen from reaching the one-pixel
    // grid lines drawn later.
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(points.constData(), static_cast<int>(points.size()));
    g.restore();
}

void PaintLevel(QPainter& g, const TrendChartGeometry& geometry, int y, const QColor& colour)
{
    const int m = TrendChartGeometry::kMargin;
    // Drawn by PaintLine, so a level has the same width and round caps as a data line.
    PaintLine(g, {QPoint(m, y), QPoint(m + geometry.PlotWidth(), y)}, colour);
}

}  // namespace TrendChartPainting
