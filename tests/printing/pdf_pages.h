#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

// The pages of a PDF file rasterised by pdftoppm at `dpi`, in page order; none when the file
// is missing or cannot be read.
QList<QImage> RasterisePdf(const QString& pdf, int dpi);

// Whether the pixel at a point given in 1/72 inch from the page's top-left corner is dark
// (every channel below 100) on a page rasterised at `dpi`.
bool DarkAt(const QImage& page, QPointF points, int dpi);
