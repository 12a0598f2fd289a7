#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

// The pages of a PDF file rasterised by pdftoppm at `dpi`, in page order; none when the file
// is missing or cannot be read.
QList<QImage> RasterisePdf(const QString& pdf, int dpi);

// What pdfinfo says of a PDF file: its number of pages and the size of its first page in
// points (1/72 inch); no pages when the file is missing or cannot be read.
struct PdfInfo {
    int pages = 0;
    QSizeF pageSize;
};
PdfInfo ReadPdfInfo(const QString& pdf);

// Whether the pixel at a point given in 1/72 inch from the page's top-left corner is dark
// (every channel below 100) on a page rasterised at `dpi`.
bool DarkAt(const QImage& page, QPointF points, int dpi);
