#include "printing/m_stampa.h"

#include "common/debug_log.h"
#include "db/user_store.h"
#include "printing/print_dialogs.h"
#include "printing/slip_geometry.h"
#include "printing/summary_sheet_layout.h"
#include "ui/control_style.h"
#include "ui/program_picture.h"

#include <QPainter>
#include <QPrinter>

namespace mStampa {

const QList<ClsColonna>* VirtualRidotte = nullptr;
QPointer<QWidget> wVirtualPrint;

namespace {

// The logo's designed size, whose room the header keeps when the picture cannot be read.
constexpr QSizeF kLogo{190, 38};
// The width to which a text is wrapped when its height is measured.
constexpr qreal kLarghezzaMisura = 100;

// Texts are in the program's face, sized in the page's units.
void setFont(QPainter& g, int size, bool bold) { g.setFont(ControlStyle::Font(QStringLiteral("Open Sans"), size, bold)); }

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
            const QSizeF extent = ControlStyle::TextExtent(g.font(), item.text, kLarghezzaMisura);
            QPointF at = item.at;
            if (item.kind == SheetItem::Kind::TestoADestra)
                at.rx() -= extent.width();
            if (item.kind == SheetItem::Kind::TestoCentrato)
                at = QPointF(item.rect.left() + (item.rect.width() - extent.width()) / 2,
                             item.at.y() - (item.rect.height() - extent.height()) / 2);
            g.drawText(at, item.text);
            break;
        }
        }
    }
}

// Marks are filled ellipses in black with no outline.
void penneMarcatori(QPainter& g)
{
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
}

// A new page setup with the platform's defaults, confirmed in both dialogs; false when
// either was cancelled.
bool confermaStampa(QPrinter& printer, QWidget* pageSetupOwner, QWidget* printOwner)
{
    PrintDialogs& dialogs = PrintDialogs::current();
    return dialogs.PageSetup(printer, pageSetupOwner) && dialogs.Print(printer, printOwner);
}

// Opens the painter on the printer in units of 1/72 inch.
bool apriPagine(QPrinter& printer, QPainter& g, const char* caller)
{
    if (!g.begin(&printer)) {
        DebugLog::Write(QStringLiteral("mStampa.") + QLatin1String(caller) + QStringLiteral(" - stampa non avviata"));
        return false;
    }
    const qreal scale = printer.resolution() / 72.0;
    g.scale(scale, scale);
    return true;
}

}  // namespace

ImpostazionePagina ImpostazioneDi(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    return {layout.fullRectPoints().size(), layout.paintRectPoints().size()};
}

void DisegnaSchedine(QPainter& g, const ImpostazionePagina& ps, const QList<ClsColonna>& colonne, qint64 start,
                     bool all, const std::function<void()>& nuovaPagina)
{
    const SlipGeometry slip(Impostazioni(), ps.Foglio.width(), ps.Foglio.height());
    const QList<Schedina> schedine = Schedine(colonne.size(), start, all);
    for (qsizetype s = 0; s < schedine.size(); ++s) {
        if (s > 0)
            nuovaPagina();
        penneMarcatori(g);
        for (int k = 1; k <= schedine[s].count; ++k) {
            const ClsColonna& colonna = colonne[schedine[s].first + k - 1];
            for (const qint64 n : {colonna.Num1, colonna.Num2, colonna.Num3, colonna.Num4, colonna.Num5}) {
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
        g.setPen(Qt::black);
        g.setBrush(Qt::NoBrush);
        g.drawText(slip.LabelBaseline(k), QStringLiteral("C") + QString::number(k));
        g.drawRect(slip.Panel(k));
        penneMarcatori(g);
        g.drawEllipse(slip.Extra(k));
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
    const QSizeF logoSize = logo.isNull() ? kLogo : logo.deviceIndependentSize();
    const Testata testata = TestataProspetto(sys, c.rgb() & 0xFFFFFF, ps.Area, ps.Area.width(), page, logoSize);
    disegna(g, testata.items, logo);
    return testata.corpo;
}

void DisegnaProspetto(QPainter& g, const ImpostazionePagina& ps, const QVariantMap& sys, const QColor& c,
                      const std::function<void()>& nuovaPagina)
{
    const int top = StampaProspettoSuA4_Testata(g, ps, sys, c, 1);
    const std::unique_ptr<userDB::SS02Cursor> rs = userDB::GetRs_SS02(sys.value(QStringLiteral("SS01_ID")).toLongLong(), 0);
    if (!rs)
        return;
    CorpoProspetto corpo(ps.Area, top, [&](int page) {
        nuovaPagina();
        return StampaProspettoSuA4_Testata(g, ps, sys, c, page);
    });
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const SS02_COLONNE rec = rs->Record();
        const QStringList numeri = {QString::number(rec.SS02_NUM1), QString::number(rec.SS02_NUM2),
                                    QString::number(rec.SS02_NUM3), QString::number(rec.SS02_NUM4),
                                    QString::number(rec.SS02_NUM5)};
        disegna(g, RigaProspetto(corpo.Prossima(), numeri), QPixmap());
    }
}

void StampaSchedine(qint64 start, bool all)
{
    LoadSettings();
    QPrinter printer(QPrinter::HighResolution);
    if (!confermaStampa(printer, wVirtualPrint, wVirtualPrint))
        return;
    QPainter g;
    if (!apriPagine(printer, g, "StampaSchedine"))
        return;
    const QList<ClsColonna> nessuna;
    DisegnaSchedine(g, ImpostazioneDi(printer), VirtualRidotte ? *VirtualRidotte : nessuna, start, all,
                    [&] { printer.newPage(); });
}

void AvviaTestDiStampa()
{
    LoadSettings();
    QPrinter printer(QPrinter::HighResolution);
    if (!confermaStampa(printer, nullptr, wVirtualPrint))
        return;
    QPainter g;
    if (apriPagine(printer, g, "AvviaTestDiStampa"))
        DisegnaTestDiStampa(g, ImpostazioneDi(printer));
}

void StampaProspettoSuA4(const QVariantMap& sys, const QColor& c)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!confermaStampa(printer, wVirtualPrint, wVirtualPrint))
        return;
    QPainter g;
    if (apriPagine(printer, g, "StampaProspettoSuA4"))
        DisegnaProspetto(g, ImpostazioneDi(printer), sys, c, [&] { printer.newPage(); });
}

}  // namespace mStampa
