/*
 * Turns the calibration, the selected system's columns and the summary-sheet layout into printed
 * pages. Each public print runs in the same order: load the calibration where the slips need it,
 * show ConfermaStampa's two dialogs, build a LavoroDiStampa that reads the chosen range, draw
 * through one of the Disegna functions and end with Termina, which reports a failure or an empty
 * range. The drawing functions ask lavoro.Pagina for every page in order and draw only when it
 * agrees, so page numbers stay those of the whole print. The summary sheet comes laid out as
 * SheetItem lists that disegna paints.
 */
#include "printing/m_stampa.h"

#include "db/user_store.h"
#include "printing/print_dialogs.h"
#include "printing/print_job.h"
#include "printing/slip_geometry.h"
#include "printing/summary_sheet_layout.h"
#include "ui/busy_cursor.h"
#include "ui/control_style.h"
#include "ui/m_funz.h"
#include "ui/program_picture.h"

#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace mStampa {

const QList<ClsColonna>* VirtualRidotte = nullptr;
QPointer<QWidget> wVirtualPrint;

namespace {

// Shared by the confirmation question and the slip job, so their messages carry the same title.
const QString kTitoloSchedine = QStringLiteral("Stampa schedine");

// The logo's designed size, whose room the header keeps when the picture cannot be read.
constexpr QSizeF kLogo{190, 38};
// The width to which a text is wrapped when its height is measured.
constexpr qreal kLarghezzaMisura = 100;

// Texts are in the program's face, sized in the page's units.
void setFont(QPainter& g, int size, bool bold) { g.setFont(ControlStyle::Font(QStringLiteral("Open Sans"), size, bold)); }

// Paints the items in list order, so a later item covers an earlier one; the logo is passed in
// because a Logo item supplies only its place.
void disegna(QPainter& g, const QList<SheetItem>& items, const QPixmap& logo)
{
    for (const SheetItem& item : items) {
        const QColor colour{QRgb(item.colour)};
        switch (item.kind) {
        case SheetItem::Kind::Cornice:
            g.setPen(colour);
            g.setBrush(Qt::NoBrush);
            g.drawRect(item.rect);
            break;
        case SheetItem::Kind::Fascia:
            g.fillRect(item.rect, colour);
            break;
        case SheetItem::Kind::Logo:
            // A logo that could not be read leaves its room empty.
            if (!logo.isNull())
                g.drawPixmap(item.rect.topLeft(), logo);
            break;
        case SheetItem::Kind::Riga:
            g.setPen(colour);
            g.drawLine(item.line);
            break;
        case SheetItem::Kind::Testo:
        case SheetItem::Kind::TestoADestra:
        case SheetItem::Kind::TestoCentrato: {
            setFont(g, item.size, false);
            g.setPen(colour);
            // Measured with the font just set, so the alignment below matches what is drawn.
            const QSizeF extent = ControlStyle::TextExtent(g.font(), item.text, kLarghezzaMisura);
            QPointF at = item.at;
            // Right-aligned text ends at item.at: a text 40 wide at x 500 starts at 460.
            if (item.kind == SheetItem::Kind::TestoADestra)
                at.rx() -= extent.width();
            // Centred text is centred across item.rect and raised from item.at by half the spare
            // height: a rect 20 high and a text 14 high lift the baseline by 3.
            if (item.kind == SheetItem::Kind::TestoCentrato)
                at = QPointF(item.rect.left() + (item.rect.width() - extent.width()) / 2,
                             item.at.y() - (item.rect.height() - extent.height()) / 2);
            g.drawText(at, item.text);
            break;
        }
        }
    }
}

// The header of page `page` of the summary sheet, laid out.
Testata testataDi(const ImpostazionePagina& ps, const QVariantMap& sys, const QColor& c, int page, const QPixmap& logo)
{
    // Without a picture the layout still reserves kLogo, so where the body starts does not depend
    // on whether the logo loaded.
    const QSizeF logoSize = logo.isNull() ? kLogo : logo.deviceIndependentSize();
    // The mask drops the alpha byte and passes only red, green and blue: opaque 0xFF336699 becomes
    // 0x336699.
    return TestataProspetto(sys, c.rgb() & 0xFFFFFF, ps.Area, ps.Area.width(), page, logoSize);
}

// Marks are filled ellipses in black with no outline.
void penneMarcatori(QPainter& g)
{
    // Set before each batch of marks because labels and outlines leave a pen and no brush.
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
}

}  // namespace

bool ConfermaSchedine(qint64 schedine)
{
    // Each slip is a play slip fed into the printer.
    constexpr qint64 kSenzaDomanda = 300;
    // Up to 300 slips go without asking; 301 is the first count that asks.
    if (schedine <= kSenzaDomanda)
        return true;
    // Formatted with Italian grouping, so 1500 reads 1.500 in the question.
    const QString quante = QLocale(QLocale::Italian).toString(schedine);
    return mFunz::ShowQuestionYesNo(kTitoloSchedine, QStringLiteral("Stampare ") + quante + QStringLiteral(" schedine?"),
                                    QStringLiteral("La stampa occupa ") + quante
                                        + QStringLiteral(" schedine, una per pagina, e può durare a lungo."));
}

ImpostazionePagina ImpostazioneDi(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    // Both sizes come from the accepted layout in whole points.
    return {layout.fullRectPoints().size(), layout.paintRectPoints().size()};
}

void DisegnaSchedine(LavoroDiStampa& lavoro, const ImpostazionePagina& ps, const QList<ClsColonna>& colonne,
                     const QList<Schedina>& schedine)
{
    // The geometry is built once from the loaded calibration and the whole sheet's size, not the
    // drawable area.
    const SlipGeometry slip(Impostazioni(), ps.Foglio.width(), ps.Foglio.height());
    // The loop stops as soon as the job has failed or has passed the last chosen page.
    for (qsizetype s = 0; s < schedine.size() && !lavoro.Concluso(); ++s) {
        // A slip outside the range is skipped but still counted, so slip s stays page s + 1.
        if (!lavoro.Pagina(s + 1))
            continue;
        QPainter& g = lavoro.g();
        penneMarcatori(g);
        for (int k = 1; k <= schedine[s].count; ++k) {
            // The k-th column from the slip's first goes on panel k: a slip with first 10 and
            // count 3 marks columns 10, 11 and 12 on panels 1 to 3.
            const ClsColonna& colonna = colonne[schedine[s].first + k - 1];
            for (const qint64 n : {colonna.Num1, colonna.Num2, colonna.Num3, colonna.Num4, colonna.Num5}) {
                // A number that has no box on the slip is left unmarked.
                if (const std::optional<QRectF> box = slip.NumberBox(k, n))
                    g.drawEllipse(*box);
            }
        }
    }
}

void DisegnaTestDiStampa(QPainter& g, const ImpostazionePagina& ps)
{
    const SlipGeometry slip(Impostazioni(), ps.Foglio.width(), ps.Foglio.height());
    setFont(g, 12, true);
    g.setPen(Qt::black);
    g.drawText(slip.TitleBaseline(), QStringLiteral("Test di stampa"));
    for (int k = 1; k <= 5; ++k) {
        // Reset on every panel because the marks of the previous panel left no pen and a black
        // brush.
        g.setPen(Qt::black);
        g.setBrush(Qt::NoBrush);
        g.drawText(slip.LabelBaseline(k), QStringLiteral("C") + QString::number(k));
        g.drawRect(slip.Panel(k));
        penneMarcatori(g);
        g.drawEllipse(slip.Extra(k));
        // All 60 positions of each panel are marked, 300 on the page.
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 10; ++c)
                g.drawEllipse(slip.Box(k, c, r));
        }
    }
}

int StampaProspettoSuA4_Testata(QPainter& g, const ImpostazionePagina& ps, const QVariantMap& sys, const QColor& c,
                                int page)
{
    const QPixmap logo = ImgQuintaroll();
    const Testata testata = testataDi(ps, sys, c, page, logo);
    disegna(g, testata.items, logo);
    return testata.corpo;
}

void DisegnaProspetto(LavoroDiStampa& lavoro, const ImpostazionePagina& ps, const QVariantMap& sys, const QColor& c)
{
    // Pages outside the print dialog's range are laid out but not drawn.
    bool stampata = false;
    // Every page goes through Pagina whether drawn or not, and its header is laid out either way,
    // so the body starts where it would in a full print; stampata holds the answer for the page
    // asked last.
    const auto pagina = [&](int page) {
        stampata = lavoro.Pagina(page);
        return stampata ? StampaProspettoSuA4_Testata(lavoro.g(), ps, sys, c, page)
                        : testataDi(ps, sys, c, page, ImgQuintaroll()).corpo;
    };
    const int top = pagina(1);
    // Columns are read by the SS01_ID in the map; a missing key reads as 0.
    const std::unique_ptr<userDB::SS02Cursor> rs = userDB::GetRs_SS02(sys.value(QStringLiteral("SS01_ID")).toLongLong(), 0);
    // With no cursor the first page keeps its header and no body, and no failure is reported.
    if (!rs)
        return;
    // CorpoProspetto is given pagina, so any page it starts goes through the same range check and
    // header.
    CorpoProspetto corpo(ps.Area, top, pagina);
    for (; !rs->AfterLastRow() && !lavoro.Concluso(); rs->MoveNext()) {
        // Every row takes its place even on a page not drawn, so positions advance in step with
        // the full print.
        const QPoint at = corpo.Prossima();
        if (!stampata)
            continue;
        const SS02_COLONNE rec = rs->Record();
        const QStringList numeri = {QString::number(rec.SS02_NUM1), QString::number(rec.SS02_NUM2),
                                    QString::number(rec.SS02_NUM3), QString::number(rec.SS02_NUM4),
                                    QString::number(rec.SS02_NUM5)};
        disegna(lavoro.g(), RigaProspetto(at, numeri), QPixmap());
    }
    // A read that stopped early marks the job failed with this reason, which Termina shows instead
    // of the printer message.
    if (rs->Failed())
        lavoro.Fallita(QStringLiteral("Le colonne del sistema non si sono potute leggere tutte: il prospetto è incompleto."));
}

void StampaSchedine(qint64 start, bool all)
{
    // Loaded before the dialogs so the slip geometry uses the stored values.
    LoadSettings();
    const QList<ClsColonna> nessuna;
    // With no list set the print has no columns.
    const QList<ClsColonna>& colonne = VirtualRidotte ? *VirtualRidotte : nessuna;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Schedine"));
    // Both dialogs belong to the main window; a window already destroyed becomes no owner through
    // QPointer.
    if (!ConfermaStampa(printer, wVirtualPrint, wVirtualPrint))
        return;
    const QList<Schedina> schedine = Schedine(colonne.size(), start, all);
    // Built after the print dialog so it reads the range just chosen.
    LavoroDiStampa lavoro(printer, kTitoloSchedine);
    // The question counts only the slips inside that range.
    if (!ConfermaSchedine(lavoro.Scelte(schedine.size())))
        return;
    const BusyCursor busy;
    DisegnaSchedine(lavoro, ImpostazioneDi(printer), colonne, schedine);
    // Ends the job and reports a failure or a range with no slips.
    lavoro.Termina();
}

void AvviaTestDiStampa()
{
    LoadSettings();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Test di stampa"));
    // Page setup has no owner here.
    if (!ConfermaStampa(printer, nullptr, wVirtualPrint))
        return;
    LavoroDiStampa lavoro(printer, QStringLiteral("Test di stampa"));
    if (lavoro.Pagina(1))
        DisegnaTestDiStampa(lavoro.g(), ImpostazioneDi(printer));
    lavoro.Termina();
}

void StampaProspettoSuA4(const QVariantMap& sys, const QColor& c)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Prospetto"));
    if (!ConfermaStampa(printer, wVirtualPrint, wVirtualPrint))
        return;
    LavoroDiStampa lavoro(printer, QStringLiteral("Stampa prospetto"));
    const BusyCursor busy;
    // No calibration is loaded: the summary sheet does not use the slip geometry.
    DisegnaProspetto(lavoro, ImpostazioneDi(printer), sys, c);
    lavoro.Termina();
}

}  // namespace mStampa
