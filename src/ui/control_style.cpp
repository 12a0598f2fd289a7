/*
 * Builds fonts for the drawn controls and measures text in them. The fitting functions lower a
 * size one pixel at a time, measuring again at each step, until the text fits or a lower limit is
 * reached. RegisterOpenSans adds the bundled font files to the application's font database and
 * logs those it cannot load.
 */
#include "ui/control_style.h"

#include "common/debug_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace ControlStyle {

QFont Font(const QString& face, qint64 textSize, bool bold, bool underline)
{
    QFont font = QGuiApplication::font();
    // "System" keeps the application font's family; any other face replaces it.
    if (face != QLatin1String("System"))
        font.setFamilies({face});
    if (textSize > 0)
        font.setPixelSize(static_cast<int>(textSize));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QSizeF TextExtent(const QFont& font, const QString& text, qreal wrapWidth)
{
    const QFontMetricsF metrics(font);
    // The nearly unbounded height lets the bounding rectangle report the full wrapped height. The
    // width comes from horizontalAdvance, so it is the one-line width whatever the wrap.
    const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap, text);
    return QSizeF(metrics.horizontalAdvance(text), wrapped.height());
}

qint64 FittingTextSize(const QString& face, qint64 textSize, bool bold, const QString& text, const QSizeF& box)
{
    constexpr qint64 kSmallest = 9;
    qint64 size = textSize;
    // The loop stops at 9 even if the text is still too tall: a size of 14 that does not fit and
    // 13 that does gives 13.
    while (size > kSmallest && TextExtent(Font(face, size, bold), text, box.width()).height() > box.height())
        --size;
    return size;
}

QFont FittingWidthFont(QFont font, const QString& text, qreal width)
{
    constexpr int kSmallest = 6;
    // pixelSize() is -1 for a font sized in points, which is never above 6, so such a font comes
    // back unchanged.
    while (font.pixelSize() > kSmallest && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

int DigitsWidth(const QFontMetrics& metrics, QString text)
{
    // A tie keeps the lower digit; every character for which isDigit holds is then replaced by the
    // widest ASCII digit.
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    for (QChar& c : text) {
        if (c.isDigit())
            c = widest;
    }
    return metrics.horizontalAdvance(text);
}

int RegisterOpenSans(const QString& fontsFolder)
{
    const QString folder = fontsFolder.isEmpty()
                               ? QCoreApplication::applicationDirPath() + QStringLiteral("/Quintaroll Resources/Fonts")
                               : fontsFolder;
    // Only files directly in the folder are matched; a missing folder gives an empty list, a log
    // line and a result of 0.
    const QStringList files = QDir(folder).entryList({QStringLiteral("OpenSans-*.ttf")}, QDir::Files);
    int registered = 0;
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(QDir(folder).filePath(file)) >= 0)
            ++registered;
        else
            DebugLog::Write(QStringLiteral("ControlStyle.RegisterOpenSans - ") + file);
    }
    if (registered == 0)
        DebugLog::Write(QStringLiteral("ControlStyle.RegisterOpenSans - no font in ") + folder);
    return registered;
}

}  // namespace ControlStyle
