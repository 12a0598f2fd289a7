/*
 * Draws the builder's result grid over ModelloSistema. The view fixes column widths from the
 * model's designed widths, widening the first column to fit its longest number. Every cell goes to
 * a delegate that asks the view for its background, marks and text colour. The marks come from the
 * callback set with SetMarche, fetched for each cell the delegate paints and once per paintEvent.
 * After the table paints its rows, paintEvent repeats the backgrounds below the last row, so the
 * stripes and dividers run to the bottom of the viewport.
 */
#include "builder/builder_result_grid.h"

#include "builder/combinations.h"
#include "builder/system_grid_model.h"
#include "common/numeric_text.h"
#include "ui/control_style.h"
#include "ui/m_paint.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAltezzaRiga = 24;
// The room a cell's text keeps from the cell's left and right edges.
constexpr int kMargineTesto = 2;

// Paints a cell by the grid: its background and marks, then its text in the grid's colour
// with the column's alignment.
class CellaSistemaDelegate : public QStyledItemDelegate {
public:
    explicit CellaSistemaDelegate(GrigliaSistema* griglia) : QStyledItemDelegate(griglia), m_griglia(griglia) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString testo = index.data().toString();
        painter->save();
        // Clipping and moving the origin to the cell's corner lets DipingiSfondo draw in cell
        // coordinates without spilling into neighbours; restore drops both before the text is
        // drawn in view coordinates.
        painter->setClipRect(option.rect);
        painter->translate(option.rect.topLeft());
        m_griglia->DipingiSfondo(*painter, option.rect.size(), index.row(), index.column(), m_griglia->Marche());
        painter->restore();

        painter->save();
        painter->setFont(option.font);
        painter->setPen(m_griglia->ColoreTesto(index.row(), index.column()));
        const auto allineamento = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        // The text rectangle is narrowed by kMargineTesto on each side so the text never touches
        // the cell's dividers.
        painter->drawText(option.rect.adjusted(kMargineTesto, 0, -kMargineTesto, 0), static_cast<int>(allineamento),
                          testo);
        painter->restore();
    }

private:
    GrigliaSistema* m_griglia;
};

bool gemello(qint64 n) { return n == 11 || n == 22 || n == 33 || n == 44 || n == 55; }

}  // namespace

GrigliaSistema::GrigliaSistema(QWidget* parent) : QTableView(parent), m_modello(new ModelloSistema(this))
{
    setModel(m_modello);
    setItemDelegate(new CellaSistemaDelegate(this));
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kAltezzaRiga);
    // A model reset gives the heading its default widths back.
    connect(m_modello, &QAbstractItemModel::modelReset, this, &GrigliaSistema::applicaLarghezze);
    applicaLarghezze();
}

void GrigliaSistema::applicaLarghezze()
{
    for (int colonna = 0; colonna < ModelloSistema::kColonne; ++colonna)
        setColumnWidth(colonna, ModelloSistema::kLarghezze[static_cast<size_t>(colonna)]);
    // A system of millions of columns numbers them with seven digits.
    setColumnWidth(0, larghezzaCol(m_modello->TestoColPiuLungo()));
}

int GrigliaSistema::larghezzaCol(const QString& testo) const
{
    // The designed width is a floor: a seven-digit text wider than it, plus 2 pixels each side,
    // widens the column, while a short one never narrows it.
    return std::max(ModelloSistema::kLarghezze[0], ControlStyle::DigitsWidth(fontMetrics(), testo) + 2 * kMargineTesto);
}

int GrigliaSistema::LarghezzaNumeri() const
{
    ClsColonna ultima;
    // The integral system of 55 numbers taken 5 at a time has C(55, 5) = 3478761 columns, so its
    // last column number is the longest text "Col." has to show.
    ultima.ID = Combinazioni::Binomiale(55, 5);
    int larghezza = larghezzaCol(ModelloSistema::TestoCella(ultima, 0));
    for (size_t colonna = 1; colonna <= 5; ++colonna)
        larghezza += ModelloSistema::kLarghezze[colonna];
    // The frame on both sides and the vertical scroll bar's width are added, so the five number
    // columns fit without a horizontal scroll bar.
    return larghezza + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void GrigliaSistema::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // Digit widths come from the font metrics, so a new font needs the widths worked out again.
    if (event->type() == QEvent::FontChange)
        applicaLarghezze();
}

int GrigliaSistema::SelectedRow() const
{
    const QModelIndexList righe = selectionModel()->selectedRows();
    // Only the first selected row counts; with none, -1 matches no row, so nothing is painted as
    // selected.
    return righe.isEmpty() ? -1 : righe.first().row();
}

void GrigliaSistema::DipingiSfondo(QPainter& g, const QSize& cella, int row, int column,
                                   const MarcheGriglia& marche) const
{
    const bool selezionata = row == SelectedRow();
    QColor pari = ColorRisBack, dispari = ColorRisBackAlt, scelta = ColorRisBackSel;
    // Column 0 takes the position colours, columns 1 to 5 the number colours, and every later
    // column the statistics colours.
    if (column == 0) {
        pari = ColorSchedBack;
        dispari = ColorSchedBackAlt;
        scelta = ColorSchedBackSel;
    } else if (column <= 5) {
        pari = ColorRowBack;
        dispari = ColorRowBackAlt;
        scelta = ColorRowBackSel;
    }
    const QRect tutta(QPoint(0, 0), cella);
    mPaint::DrawBackCell(g, tutta, row, column, selezionata ? scelta : pari, selezionata ? scelta : dispari);

    const int w = cella.width();
    const int h = cella.height();
    // Marks apply only to the five number columns of a real row; the rows that paintEvent paints
    // below the last one fail the rowCount test.
    if (column >= 1 && column <= 5 && row >= 0 && row < m_modello->rowCount()) {
        const double valore = NumericValue(m_modello->data(m_modello->index(row, column)).toString());
        // The cell text is parsed to a number and truncated toward zero, so the marks compare
        // whole numbers.
        const qint64 n = static_cast<qint64>(std::trunc(valore));
        if (marche.bGemelli && gemello(n)) {
            g.setPen(ColorCellDivider);
            g.drawLine(6, 6, 9, 3);
            g.drawLine(6, 9, 12, 3);
        }
        // There is one short bar per user group along the cell's bottom edge, side by side, so a
        // number in several groups shows several bars.
        const QRect barre[3] = {QRect(7, h - 4, 8, 2), QRect(14, h - 4, 8, 2), QRect(22, h - 4, 7, 2)};
        for (size_t gruppo = 0; gruppo < 3; ++gruppo) {
            if (marche.bGrpNum[gruppo] && marche.GrpNums[gruppo].contains(n))
                g.fillRect(barre[gruppo], marche.ColorCheck[gruppo]);
        }
        const std::pair<bool, const QString*> fisse[] = {{marche.bUsaFissa1, &marche.txtFissa1},
                                                         {marche.bUsaFissa2, &marche.txtFissa2}};
        for (const auto& [accesa, testo] : fisse) {
            // The fixed number's text is parsed the same way and compared to the cell's number; a
            // match gets a rounded outline inside the cell.
            if (accesa && static_cast<double>(n) == NumericValue(*testo)) {
                g.setPen(ColorCellDivider);
                g.setBrush(Qt::NoBrush);
                g.drawRoundedRect(QRectF(6, 3, w - 12, h - 4), 2, 2);
            }
        }
    }
    // A vertical line at the left edge of these columns separates the column groups.
    if (column == 1 || column == 6 || column == 7 || column == 9 || column == 10 || column == 12) {
        g.setPen(ColorCellDivider);
        g.drawLine(0, 0, 0, h);
    }
}

QColor GrigliaSistema::ColoreTesto(int row, int column) const
{
    const bool selezionata = row == SelectedRow();
    if (column == 0)
        return selezionata ? ColorTextPosSel : ColorTextPos;
    if (column <= 5)
        return selezionata ? ColorCellTextSel : ColorCellText;
    // Statistics columns keep the plain text colour even in the selected row.
    return ColorCellText;
}

void GrigliaSistema::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // The empty area under the last row keeps the rows' colours and dividers.
    const int righe = m_modello->rowCount();
    // Painting starts at the bottom edge of the last row, or at the viewport's top when there are
    // no rows.
    int top = righe > 0 ? rowViewportPosition(righe - 1) + rowHeight(righe - 1) : 0;
    // Row numbers carry on past the last row so the alternating colours continue; after 10 rows,
    // for example, the first filler row is row 10.
    int riga = righe;
    QPainter g(viewport());
    const MarcheGriglia marche = Marche();
    while (top < viewport()->height()) {
        for (int colonna = 0; colonna < ModelloSistema::kColonne; ++colonna) {
            const QRect cella(columnViewportPosition(colonna), top, columnWidth(colonna), kAltezzaRiga);
            g.save();
            g.setClipRect(cella);
            g.translate(cella.topLeft());
            // The filler rows reuse DipingiSfondo, so they get the same column colours and
            // dividers but no marks.
            DipingiSfondo(g, cella.size(), riga, colonna, marche);
            g.restore();
        }
        top += kAltezzaRiga;
        ++riga;
    }
}
