#pragma once

#include "stats/trend_chart_geometry.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

class QPainter;
class QSize;

// The five colours of a trend chart: as created, and as the window sets them when it opens.
struct ColoriGrafico {
    QColor ColorGrafBack{QRgb(0xFFFFFF)};
    QColor ColorGrafTextAnno{QRgb(0xFFFFFE)};
    QColor ColorGrafBorder{QRgb(0x0F7FFE)};
    QColor ColorGrafLinee{QRgb(0x333333)};
    QColor ColorGrafLineeLight{QRgb(0x999999)};

    // The colours every chart paints with once its window has opened.
    void SetColoriApertura();
};

// What the two trend charts draw alike. Texts are in the canvas's font at size 12, placed
// by the left end of their baseline.
namespace TrendChartPainting {

// The canvas's font at size 12.
QFont ChartFont(const QFont& canvasFont, bool bold = false);
// The width of a text in that font.
double TextWidth(const QFont& font, const QString& text);

// Background and frame over the whole canvas, the vertical axis's title centred over the
// axis, the horizontal axis's title after its end, and both axes.
void PaintFrame(QPainter& g, const QSize& size, const TrendChartGeometry& geometry, const ColoriGrafico& colori,
                const QFont& font, const QString& valueTitle, const QString& axisTitle);

// A data line 2 pixels wide through the points.
void PaintLine(QPainter& g, const QList<QPoint>& points, const QColor& colour);

// A 2-pixel horizontal line across the plot at that y.
void PaintLevel(QPainter& g, const TrendChartGeometry& geometry, int y, const QColor& colour);

}  // namespace TrendChartPainting
