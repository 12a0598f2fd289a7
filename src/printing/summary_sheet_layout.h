#pragma once

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// The layout of the A4 summary sheet of a saved system: on every page a header with the
// system's data, below it the system's columns as rows of five boxed numbers, in bands down
// the page, then to the right, then on a new page. Positions are in the page's drawing
// units (1/72 inch) from the top-left corner of its drawable area; colours are 0xRRGGBB.
namespace mStampa {

// One drawing step of the sheet, in its own colour.
struct SheetItem {
    enum class Kind {
        Cornice,        // outline of rect
        Fascia,         // rect filled
        Logo,           // the logo at its natural size, its top-left corner at rect's
        Riga,           // line
        Testo,          // text, the left end of its baseline at `at`
        TestoADestra,   // text, the right end of its baseline at `at`
        TestoCentrato,  // text centred across rect, its baseline at.y() minus half of what
                        // rect's height leaves beside the text's height
    };
    Kind kind = Kind::Testo;
    quint32 colour = 0;
    QRectF rect;
    QLineF line;
    QPointF at;
    QString text;
    int size = 0;  // text size in drawing units
};

// The header of one page and the y from which the body is drawn below it.
struct Testata {
    QList<SheetItem> items;
    int corpo = 0;
};

// The header of page `page` of the sheet of the system whose SS01_SISTEMI row is `sys`
// (column name to stored value): a frame and a band in `colour` with the logo, the date and
// the page number, the name, totals and guarantee, the chosen numbers in boxes and one
// cell for each condition the system was built with. `area` is the page's drawable size,
// `setupWidth` the page setup's drawable width, where the rows of number boxes wrap, and
// `logo` the logo's size. Texts are never shortened or wrapped.
Testata TestataProspetto(const QVariantMap& sys, quint32 colour, QSize area, int setupWidth, int page, QSizeF logo);

// Places the rows of the body: down a band until the page's height, then a band further
// right, then a new page whose header gives the first row's baseline.
class CorpoProspetto {
public:
    // `setupSize` is the page setup's drawable size, `top` the y that the first page's
    // header returned; nuovaPagina(n) starts page n and returns the y its header returned.
    CorpoProspetto(QSize setupSize, int top, std::function<int(int)> nuovaPagina);

    // The next column's row: the bottom-left corner of its box, which is also the baseline
    // of its numbers.
    QPoint Prossima();

private:
    QSize m_setup;
    int m_top;
    std::function<int(int)> m_nuovaPagina;
    bool m_first = true;
    int m_band = 10;
    QPoint m_at;
    int m_page = 1;
};

// The box, the cell borders and the five numbers of the row whose box has its bottom-left
// corner at `at`.
QList<SheetItem> RigaProspetto(QPoint at, const QStringList& numeri);

}  // namespace mStampa
