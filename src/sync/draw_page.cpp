/*
 * Cuts the draw-archive page into blocks for the import, checks that it arrived whole, and
 * composes pages in the same layout. Compose puts the marker in the first cell of each row, so
 * CutIntoBlocks on a composed page yields one block per draw, each starting inside that cell.
 */
#include "sync/draw_page.h"

#include "sync/draw_block.h"

#include <algorithm>
#include <array>

namespace DrawPage {

std::optional<QStringList> CutIntoBlocks(const QString& page)
{
    const QString marker = QString::fromLatin1(kDrawMarker);
    if (!page.contains(marker))
        return std::nullopt;
    // The marker is matched in its exact case; a page that starts with the marker gives an empty
    // head.
    return page.split(marker);
}

bool IsComplete(const QString& page)
{
    const qsizetype lastMarker = page.lastIndexOf(QLatin1String(kDrawMarker));
    // With no marker, lastIndexOf gives -1, so the search starts at 0.
    return page.indexOf(QLatin1String(kPageEnd), std::max<qsizetype>(0, lastMarker), Qt::CaseInsensitive) >= 0;
}

}  // namespace DrawPage

namespace DrawPage {

QString Compose(const std::vector<ParsedDraw>& newestFirst)
{
    static const std::array<const char*, 7> kDays = {"Luned\u00ec", "Marted\u00ec", "Mercoled\u00ec", "Gioved\u00ec",
                                                     "Venerd\u00ec", "Sabato", "Domenica"};
    static const std::array<const char*, 12> kMonths = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
                                                        "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
    QString page = QStringLiteral("<html><body><h1>Archivio estrazioni</h1>\n<table>\n");
    for (const ParsedDraw& draw : newestFirst) {
        // The hour is not padded and the minute is padded to two digits, which the H:MM or HH:MM
        // time check accepts. dayOfWeek gives 1 for Monday, which becomes index 0.
        page += QStringLiteral("<tr><td class=\"%1\"><span>%2</span> %3 %4 %5 ore %6:%7</td>")
                    .arg(QLatin1String(kDrawMarker), QString::fromUtf8(kDays[static_cast<size_t>(draw.date.dayOfWeek() - 1)]))
                    .arg(draw.date.day())
                    .arg(QLatin1String(kMonths[static_cast<size_t>(draw.date.month() - 1)]))
                    .arg(draw.date.year(), 4, 10, QLatin1Char('0'))
                    .arg(draw.hour)
                    .arg(draw.minute, 2, 10, QLatin1Char('0'));
        for (qint64 n : draw.numbers)
            page += QStringLiteral("<td>%1</td>").arg(n);
        for (qint64 e : draw.extras)
            page += QStringLiteral("<td><span style=\"color:#088796\">%1</span></td>").arg(e);
        page += QStringLiteral("</tr>\n");
    }
    return page + QStringLiteral("</table></body></html>\n");
}

}  // namespace DrawPage
