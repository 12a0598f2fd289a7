/*
 * Helpers for the printing tests that inspect a PDF file through the poppler command-line tools.
 * pdftoppm turns the pages into PNG images, and pdfinfo reports the page count and page size. Both
 * tools run as child processes that are waited on for up to a minute. A failing tool is reported
 * through gtest expectations, while the functions still return whatever could be read. DarkAt then
 * samples a rasterised page at a position given in points.
 */
#include "pdf_pages.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

QList<QImage> RasterisePdf(const QString& pdf, int dpi)
{
    QList<QImage> pages;
    if (!QFileInfo::exists(pdf))
        return pages;
    // The temporary folder and its PNG files are removed when this function returns, after each
    // QImage has loaded its file.
    QTemporaryDir folder;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, folder.filePath(QStringLiteral("page"))});
    EXPECT_TRUE(pdftoppm.waitForFinished(60000)) << "pdftoppm did not finish";
    EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    // pdftoppm pads the page numbers to the same width, so the names sort in page order.
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages.append(QImage(folder.filePath(file)));
    return pages;
}

bool DarkAt(const QImage& page, QPointF points, int dpi)
{
    // Points are 1/72 inch, so at 100 dpi the point (72, 36) becomes pixel (100, 50); toPoint
    // rounds to the nearest pixel.
    const QPoint pixel = (points * dpi / 72.0).toPoint();
    // A position outside the image counts as not dark, so the pixel is never read out of range.
    if (!page.rect().contains(pixel))
        return false;
    const QColor colour = page.pixelColor(pixel);
    return colour.red() < 100 && colour.green() < 100 && colour.blue() < 100;
}

PdfInfo ReadPdfInfo(const QString& pdf)
{
    PdfInfo info;
    if (!QFileInfo::exists(pdf))
        return info;
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(pdfinfo.waitForFinished(60000)) << "pdfinfo did not finish";
    const QString out = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // MultilineOption lets ^ match at the start of every line of pdfinfo's report, not only the
    // first.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(out);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"), QRegularExpression::MultilineOption).match(out);
    EXPECT_TRUE(pages.hasMatch() && size.hasMatch()) << out.toStdString();
    // A missing match captures an empty string, which reads as 0 pages and a 0 x 0 size.
    info.pages = pages.captured(1).toInt();
    info.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}
