/*
 * Describes the summary sheet as lists of SheetItem drawing steps and leaves the drawing to the
 * caller. TestataProspetto lays out one page's header from the system row and returns the y where
 * the body starts. CorpoProspetto hands out the position of each next row; when a page is full it
 * calls the caller's nuovaPagina, which must draw that page's header and return its body y.
 * RigaProspetto builds the box, the cell borders and the numbers of one row at a given position.
 * The calls therefore run in this order: page 1's header, then CorpoProspetto built with its
 * corpo, then Prossima followed by RigaProspetto for each column.
 */
#include "printing/summary_sheet_layout.h"

#include "ui/m_funz.h"

#include <QDate>

namespace mStampa {

namespace {

constexpr quint32 kBianco = 0xFFFFFF;
constexpr quint32 kNero = 0x000000;
constexpr int kTestoTestata = 12;
constexpr int kTestoNumeri = 9;
constexpr int kMargine = 10;
constexpr int kPrimaCasella = 90;
constexpr int kCasella = 20;
constexpr int kCella = 180;
constexpr int kRigaCondizioni = 15;
constexpr int kCellaColonna = 16;

// A value of the system's row as text, as stored and without blanks around it.
QString valore(const QVariantMap& sys, const char* key) { return sys.value(QLatin1String(key)).toString().trimmed(); }

// A condition's flag: on only when it is 1.
bool attiva(const QVariantMap& sys, const char* key) { return valore(sys, key).toLongLong() == 1; }

// A prefix of "SS01_GEMELLI" reads SS01_GEMELLI_MIN and SS01_GEMELLI_MAX, giving for example "2 -
// 4".
QString minMax(const QVariantMap& sys, const QString& prefix)
{
    return valore(sys, qPrintable(prefix + QStringLiteral("_MIN"))) + QStringLiteral(" - ")
           + valore(sys, qPrintable(prefix + QStringLiteral("_MAX")));
}

QString dataSistema(const QVariantMap& sys)
{
    // The date may be stored as a date or as text. Text is tried as its first 10 characters in ISO
    // form, and with no valid date the header shows "Data: " alone.
    const QVariant stored = sys.value(QStringLiteral("SS01_DATA"));
    QDate date = stored.toDate();
    if (!date.isValid())
        date = QDate::fromString(stored.toString().trimmed().left(10), Qt::ISODate);
    return date.isValid() ? mFunz::LongEuropeanDate(date, QStringLiteral("/")) : QString();
}

QString pariDispari(const QVariantMap& sys)
{
    QString text = QStringLiteral("Pari/Disp.: ");
    for (const char* split : {"05", "14", "23", "32", "41", "50"}) {
        if (attiva(sys, qPrintable(QStringLiteral("SS01_PARI_DISP_") + QLatin1String(split))))
            text += QLatin1String(split) + QLatin1Char(',');
    }
    // Removes the comma after the last split. When no split is on, it removes the label's trailing
    // blank instead.
    text.chop(1);
    return text;
}

// The cells of the conditions that are on, in their order.
QStringList condizioni(const QVariantMap& sys)
{
    QStringList cells;
    if (attiva(sys, "SS01_SOMMA_MIN_MAX"))
        cells << QStringLiteral("Somma: ") + valore(sys, "SS01_SOMMA_MIN_VAL") + QStringLiteral(" - ")
                     + valore(sys, "SS01_SOMMA_MAX_VAL");
    if (attiva(sys, "SS01_PARI_DISP"))
        cells << pariDispari(sys);
    if (attiva(sys, "SS01_DISTANZA_MIN"))
        cells << QStringLiteral("Distanza Minima: ") + valore(sys, "SS01_DISTANZA_MIN_VAL");
    if (attiva(sys, "SS01_DISTANZA_MAX"))
        cells << QStringLiteral("Distanza Massima: ") + valore(sys, "SS01_DISTANZA_MAX_VAL");
    for (const char* range : {"01_11", "12_22", "23_33", "34_44", "45_55"}) {
        // For example SS01_Grp_01_11, shown as "Gruppo (01-11): " followed by its min-max.
        const QString key = QStringLiteral("SS01_Grp_") + QLatin1String(range);
        if (attiva(sys, qPrintable(key)))
            cells << QStringLiteral("Gruppo (") + QString::fromLatin1(range).replace(QLatin1Char('_'), QLatin1Char('-'))
                         + QStringLiteral("): ") + minMax(sys, key);
    }
    if (attiva(sys, "SS01_GEMELLI"))
        cells << QStringLiteral("Gemelli: ") + minMax(sys, QStringLiteral("SS01_GEMELLI"));
    if (attiva(sys, "SS01_FISSA1"))
        cells << QStringLiteral("Fissa 1: ") + valore(sys, "SS01_FISSA1_NUM");
    if (attiva(sys, "SS01_FISSA2"))
        cells << QStringLiteral("Fissa 2: ") + valore(sys, "SS01_FISSA2_NUM");
    return cells;
}

// The lines of the user groups that are on, in their order.
QStringList gruppi(const QVariantMap& sys)
{
    QStringList lines;
    for (int g = 1; g <= 3; ++g) {
        // Keys SS01_GRUPPO1..3, each with _NUMS, _MIN and _MAX beside it.
        const QString key = QStringLiteral("SS01_GRUPPO") + QString::number(g);
        if (attiva(sys, qPrintable(key)))
            lines << QStringLiteral("Gruppo ") + QString::number(g) + QStringLiteral(" [")
                         + valore(sys, qPrintable(key + QStringLiteral("_NUMS"))) + QStringLiteral("]: ")
                         + minMax(sys, key);
    }
    return lines;
}

SheetItem testo(SheetItem::Kind kind, quint32 colour, const QString& text, QPointF at, int size)
{
    SheetItem item;
    item.kind = kind;
    item.colour = colour;
    item.text = text;
    item.at = at;
    item.size = size;
    return item;
}

SheetItem forma(SheetItem::Kind kind, quint32 colour, const QRectF& rect)
{
    SheetItem item;
    item.kind = kind;
    item.colour = colour;
    item.rect = rect;
    return item;
}

SheetItem riga(const QLineF& line)
{
    SheetItem item;
    item.kind = SheetItem::Kind::Riga;
    item.colour = kNero;
    item.line = line;
    return item;
}

// A number centred in the square cell whose bottom-left corner is `corner`, its baseline
// `lift` above the cell's bottom before centring.
SheetItem numeroInCella(const QString& text, QPoint corner, int side, int lift, int size)
{
    // The baseline is first lifted by `lift` above the corner. The cell square is kept in rect,
    // and the renderer centres the text across it.
    SheetItem item = testo(SheetItem::Kind::TestoCentrato, kNero, text, QPointF(corner.x(), corner.y() - lift), size);
    item.rect = QRectF(corner.x(), corner.y() - side, side, side);
    return item;
}

}  // namespace

Testata TestataProspetto(const QVariantMap& sys, quint32 colour, QSize area, int setupWidth, int page, QSizeF logo)
{
    using Kind = SheetItem::Kind;
    const int w = area.width();
    QList<SheetItem> items;
    const auto scrivi = [&](Kind kind, quint32 c, const QString& text, int x, int y) {
        items.append(testo(kind, c, text, QPointF(x, y), kTestoTestata));
    };

    // The frame spans the whole area, the band is as tall as the logo plus 4, and the logo sits 4
    // from the right edge and 2 from the top.
    items.append(forma(Kind::Cornice, colour, QRectF(0, 0, w, area.height())));
    items.append(forma(Kind::Fascia, colour, QRectF(0, 0, w, logo.height() + 4)));
    items.append(forma(Kind::Logo, kNero, QRectF(QPointF(w - logo.width() - 4, 2), logo)));

    int x = kMargine;
    int y = 30;
    // The date and the page are drawn in white, over the band, at y 17 and y 36.
    scrivi(Kind::Testo, kBianco, QStringLiteral("Data: ") + dataSistema(sys), x, y - 13);
    scrivi(Kind::Testo, kBianco, QStringLiteral("Pagina: ") + QString::number(page), x, y + 6);
    y = 60;
    scrivi(Kind::Testo, kNero, QStringLiteral("Nome sistema: ") + valore(sys, "SS01_NOME"), x, y);
    scrivi(Kind::TestoADestra, kNero, QStringLiteral("Totale colonne: ") + valore(sys, "SS01_TOT_COLONNE"), w - kMargine, y);
    y = 80;
    scrivi(Kind::Testo, kNero, QStringLiteral("Totale Numeri: ") + valore(sys, "SS01_TOT_NUMERI"), x, y);
    scrivi(Kind::TestoADestra, kNero,
           QStringLiteral("Garanzia del: ") + valore(sys, "SS01_GARANZIA_DEL") + QStringLiteral(" con ")
               + valore(sys, "SS01_GARANZIA_CON") + QStringLiteral(" numeri esatti."),
           w - kMargine, y);
    y = 105;
    scrivi(Kind::Testo, kNero, QStringLiteral("Numeri scelti: "), x, y);

    // The chosen numbers in boxes; only the boxes wrap, while more numbers follow.
    x = kPrimaCasella;
    y = 110;
    const QString numeri = sys.value(QStringLiteral("SS01_NUMERI")).toString();
    // An empty string gives no boxes; a string without commas gives one.
    const QStringList pezzi = numeri.isEmpty() ? QStringList() : numeri.split(QLatin1Char(','));
    for (qsizetype i = 0; i < pezzi.size(); ++i) {
        items.append(forma(Kind::Cornice, kNero, QRectF(x, y - kCasella, kCasella, kCasella)));
        items.append(numeroInCella(pezzi[i], QPoint(x, y), kCasella, 3, kTestoTestata));
        x += kCasella;
        // The boxes wrap only while another number follows, so the last box never opens an empty
        // row. With setupWidth 500, the box at x 470 leaves x at 490, and 490 + 20 ≥ 500 wraps: 20
        // boxes a row.
        if (i + 1 < pezzi.size() && x + kCasella >= setupWidth) {
            x = kPrimaCasella;
            y += kCasella + 4;
        }
    }
    // The rule goes 5 below the bottom of the last row of boxes.
    y += 5;
    x = kMargine;
    items.append(riga(QLineF(kMargine, y, w - kMargine, y)));
    y += 15;

    // The conditions, in cells across the page, then the user groups, a line each.
    const QStringList cells = condizioni(sys);
    for (const QString& cell : cells) {
        scrivi(Kind::Testo, kNero, cell, x, y);
        x += kCella;
        // Each cell takes 180 across. With w = 555, cells start at x 10, 190 and 370; after that x
        // is 550 > 375, so the next row starts.
        if (w - kCella < x) {
            x = kMargine;
            y += kRigaCondizioni;
        }
    }
    const QStringList lines = gruppi(sys);
    for (const QString& line : lines) {
        // A group line never shares a row with cells: an unfinished row of cells is closed first.
        if (x != kMargine)
            y += kRigaCondizioni;
        x = kMargine;
        scrivi(Kind::Testo, kNero, line, x, y);
        y += kRigaCondizioni;
    }
    if (!cells.isEmpty() || !lines.isEmpty()) {
        // At the margin, y has already stepped a full row past the last text, so it comes back 10;
        // after an unfinished row of cells it goes 5 further down.
        y += x == kMargine ? -10 : 5;
        x = kMargine;
        items.append(riga(QLineF(kMargine, y, w - kMargine, y)));
        y += 15;
    }
    // The body starts 5 below the header's last y.
    return {items, y + 5};
}

CorpoProspetto::CorpoProspetto(QSize setupSize, int top, std::function<int(int)> nuovaPagina)
    : m_setup(setupSize), m_top(top), m_nuovaPagina(std::move(nuovaPagina))
{
}

QPoint CorpoProspetto::Prossima()
{
    // The first call returns the first band's top unchanged; each later call moves down from the
    // previous row.
    if (m_first) {
        m_first = false;
        m_at = QPoint(m_band, m_top);
        return m_at;
    }
    int x = m_band;
    // Each row takes 16 for its box plus a gap of 4.
    int y = m_at.y() + kCellaColonna + 4;
    if (y >= m_setup.height()) {
        // Each band is 96 across, a 80-wide row plus room to its right. Later bands, even on later
        // pages, restart at m_top, the first page's header y.
        m_band += 6 * kCellaColonna;
        x = m_band;
        y = m_top;
    }
    // A new page starts when a band would leave less than a row's width. With width 555, bands
    // start at 10, 106, 202, 298 and 394, and 490 ≥ 475 opens the next page.
    if (x >= m_setup.width() - 5 * kCellaColonna) {
        m_band = kMargine;
        x = kMargine;
        y = m_nuovaPagina(++m_page);
    }
    m_at = QPoint(x, y);
    return m_at;
}

QList<SheetItem> RigaProspetto(QPoint at, const QStringList& numeri)
{
    QList<SheetItem> items;
    // The box is 5 cells wide and one cell high, drawn upward from `at`. The four inner borders
    // divide it at every 16 units.
    items.append(forma(SheetItem::Kind::Cornice, kNero, QRectF(at.x(), at.y() - kCellaColonna, 5 * kCellaColonna, kCellaColonna)));
    for (int i = 1; i <= 4; ++i) {
        const int x = at.x() + kCellaColonna * i;
        items.append(riga(QLineF(x, at.y() - 1, x, at.y() - kCellaColonna)));
    }
    // Number j goes into cell j, from the left.
    for (qsizetype j = 0; j < numeri.size(); ++j)
        items.append(numeroInCella(numeri[j], at + QPoint(kCellaColonna * static_cast<int>(j), 0), kCellaColonna, 2,
                                   kTestoNumeri));
    return items;
}

}  // namespace mStampa
