/*
 * Builds a forecast list of numbers from their delay history, filtered and ordered by two framed
 * groups of option boxes, five for the order and four for the filter. A click on a box makes it
 * the only one on in its group and runs Elabora, which maps the box that is on to an mDB value,
 * has PronosticoRitardi::Calcola compute the rows from the archive and fills the grid. The grid's
 * selection drives the single-number import caption; both import buttons pass numbers read from
 * the grid's first column to the builder.
 */
#include "stats/w_stats_pron_num_rit.h"

#include "builder/cont_crea_sistema.h"
#include "common/debug_log.h"
#include "stats/pronostico_ritardi.h"
#include "ui/cont_optional_box.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"
#include "ui/rectangle_shape.h"

#include <QLabel>

wStatsPronNumRit::wStatsPronNumRit(DbSQLite& archivio, contCreaSistema* builder, QWidget* parent)
    : StatsWindow(QStringLiteral("Pronostico numeri in base ai ritardi"), QSize(870, 700),
                  QStringLiteral("/pronostico-ritardi/"), parent),
      m_archivio(archivio),
      m_builder(builder)
{
    // These frame colours only last until the opening steps below replace them with the palette's.
    const QColor frameFill(QRgb(0x50BEDC));
    const QColor frameBorder(QRgb(0x3CB4D2));
    rct2 = new RectangleShape(this, frameFill, 1, frameBorder);
    rct2->setGeometry(430, 175, 420, 145);
    lblOrdina = AddLabel(QStringLiteral("lblOrdina"), QStringLiteral("Ordine per:"), QRect(448, 180, 200, 22), 14);
    optOrdinaRitMedio = addOption(QStringLiteral("optOrdinaRitMedio"), QStringLiteral("Ritardo Medio"),
                                  QRect(643, 205, 180, 20), false);
    optOrdinaRitAttuale = addOption(QStringLiteral("optOrdinaRitAttuale"), QStringLiteral("Ritardo Attuale"),
                                    QRect(643, 235, 180, 20), false);
    optOrdinaRitMassimo = addOption(QStringLiteral("optOrdinaRitMassimo"), QStringLiteral("Ritrdo Massimo"),
                                    QRect(448, 265, 180, 20), false);
    // Numero Uscite is the order box on at start and Punto di Rottura the filter one, so the first
    // forecast uses those two.
    optOrdinaNumUscite = addOption(QStringLiteral("optOrdinaNumUscite"), QStringLiteral("Numero Uscite"),
                                   QRect(448, 235, 180, 20), true);
    optOrdinaNumero = addOption(QStringLiteral("optOrdinaNumero"), QStringLiteral("Numero"), QRect(448, 205, 180, 20), false);
    rct1 = new RectangleShape(this, frameFill, 1, frameBorder);
    rct1->setGeometry(20, 175, 400, 145);
    lblFiltro = AddLabel(QStringLiteral("lblFiltro"), QStringLiteral("Seleziona un filtro:"), QRect(30, 180, 200, 22), 14);
    optFiltroMassimo = addOption(QStringLiteral("optFiltroMassimo"), QStringLiteral("Ritardo attuale >= Ritardo Massimo"),
                                 QRect(30, 295, 250, 20), false);
    optFiltroMedio = addOption(QStringLiteral("optFiltroMedio"), QStringLiteral("Ritardo attuale >= Ritardo Medio"),
                               QRect(30, 265, 250, 20), false);
    optFiltroRottura = addOption(QStringLiteral("optFiltroRottura"),
                                 QStringLiteral("Ritardo attuale >= Punto di Rottura"), QRect(30, 235, 250, 20), true);
    optFiltroNessuno = addOption(QStringLiteral("optFiltroNessuno"), QStringLiteral("Nessuno"), QRect(30, 205, 250, 20),
                                 false);
    // The captions of a group share one text size.
    for (const QList<contOptionalBox*>& group : {ordini(), filtri()}) {
        // Each box was sized to fit its own caption; taking the group's smallest size keeps every
        // caption fitting, so fitted sizes 14, 12 and 13 all become 12.
        qint64 size = group.first()->TextSize;
        for (contOptionalBox* box : group)
            size = std::min(size, box->TextSize);
        for (contOptionalBox* box : group)
            box->TextSize = size;
    }
    // The box is made the only one on before Elabora reads the groups, so the computation sees a
    // single choice per group.
    for (contOptionalBox* box : ordini())
        connect(box, &contOptionalBox::Action, this, [this, box] {
            SelezionaOptOrdina(box);
            Elabora();
        });
    for (contOptionalBox* box : filtri())
        connect(box, &contOptionalBox::Action, this, [this, box] {
            SelezionaOptFiltro(box);
            Elabora();
        });

    PlaceFrame(QRect(20, 20, 608, 40), QRect(20, 70, 830, 100),
               QStringLiteral("Questa funzione permette di pronosticare i numeri in uscita in base al loro ritardo "
                              "storico.\r\n"
                              "Avendo per ogni numero lo storico completo conosciamo: gli intervalli dei ritardi "
                              "dall'inizio ad oggi; il ritardo attuale; il ritardo massimo; la media dei ritardi; il "
                              "punto di rottura.\r\n"
                              "Il punto di rottura è una media ottenuta escludendo tutti i valori inferiori alla media "
                              "dei ritardi. Se il ritardo attuale è superiore al punto di rottura la probabilità che il "
                              "numero esca è molto alta."),
               QRect(760, 10, 100, 32), QRect(20, 648, 200, 32));
    grdRis = AddGrid(QStringLiteral("grdRis"), QRect(20, 330, 830, 290), 14);
    // The painter is owned here; the grid only keeps its pointer.
    m_painting = std::make_unique<PronosticoCellPainting>(*this, *grdRis);
    grdRis->SetCellPainter(m_painting.get());
    connect(grdRis, &ArchiveGrid::SelectionChanged, this, &wStatsPronNumRit::grdRis_Change);
    // The number in brackets is replaced by grdRis_Change from the selected row.
    cmdImporta = AddButton(QStringLiteral("cmdImporta"), QStringLiteral("Importa il numero [0] nel sistema"),
                           QRect(580, 648, 270, 32));
    // Both import buttons stay off until Elabora gets rows.
    cmdImporta->setEnabled(false);
    connect(cmdImporta, &CustButton::Action, this, &wStatsPronNumRit::cmdImporta_Action);
    cmdImportaTutto = AddButton(QStringLiteral("cmdImportaTutto"), QStringLiteral("Importa tutti in numeri nel sistema"),
                                QRect(298, 648, 270, 32));
    cmdImportaTutto->setEnabled(false);
    connect(cmdImportaTutto, &CustButton::Action, this, &wStatsPronNumRit::cmdImportaTutto_Action);

    // Opening: the palette's colours, the grid's columns and the first forecast.
    for (QLabel* label : {lblTitle, lblDescr, lblOrdina, lblFiltro}) {
        QPalette colors = label->palette();
        // Labels on the coloured frames take the top bar text colour, the title and description
        // the window's text colour.
        const bool onFrame = label == lblOrdina || label == lblFiltro;
        colors.setColor(QPalette::WindowText, onFrame ? mColor::WindowTopBarText() : mColor::WindowBackText());
        label->setPalette(colors);
    }
    for (RectangleShape* frame : {rct1, rct2})
        frame->SetColors(mColor::WindowTopBarBack(), mColor::WindowBorder());
    // This replaces the fixed text colour that addOption gives each box.
    for (contOptionalBox* box : ordini() + filtri())
        box->ColorText = mColor::WindowTopBarText();
    // The columns are set before the first computation, so its rows land in that layout.
    SettaGriglia();
    Elabora();
}

wStatsPronNumRit::~wStatsPronNumRit() = default;

// Builds one styled option box; its text size is fitted to the width less the height less three
// OffsetBorder of 1, so a 180 by 20 order box leaves 157 by 20 for the caption and a 250 by 20
// filter box 227 by 20.
contOptionalBox* wStatsPronNumRit::addOption(const QString& name, const QString& caption, const QRect& place, bool on)
{
    auto* box = new contOptionalBox(this);
    box->setObjectName(name);
    box->SetCaption(caption);
    box->setGeometry(place);
    box->TextFont = QStringLiteral("System");
    box->TextBold = false;
    box->ColorCheck = QColor(QRgb(0x0F7FFE));
    box->ColorBackCheck = QColor(QRgb(0xFFFFFF));
    box->ColorBorder = QColor(QRgb(0x666666));
    box->ColorText = QColor(QRgb(0xFEFEFE));
    box->CheckSide = ToggleBox::EnumCheckSide::Left;
    // Set before the text size is fitted, which reads it.
    box->OffsetBorder = 1;
    box->OffsetCheck = 2;
    box->BorderWidth = 2;
    // The caption stands beside the round mark, which is as wide as the box is high.
    box->TextSize = ControlStyle::FittingTextSize(
        box->TextFont, 14, false, caption, QSizeF(place.width() - place.height() - 3 * box->OffsetBorder, place.height()));
    box->SetValue(on);
    // A click on the box that is on changes nothing.
    box->BeforeAction = [box] { return box->Value(); };
    return box;
}

// Index for index the same order as kOrdini, which Elabora uses to turn the box that is on into an
// order; the two must change together.
QList<contOptionalBox*> wStatsPronNumRit::ordini() const
{
    return {optOrdinaNumero, optOrdinaNumUscite, optOrdinaRitMassimo, optOrdinaRitMedio, optOrdinaRitAttuale};
}

QList<contOptionalBox*> wStatsPronNumRit::filtri() const
{
    return {optFiltroNessuno, optFiltroRottura, optFiltroMedio, optFiltroMassimo};
}

// Starts from the grid's current content, so only headings, column widths and alignments are
// replaced; seven widths for seven headings, the last given as *.
void wStatsPronNumRit::SettaGriglia()
{
    GridContent content = grdRis->Content();
    content.headings = {QStringLiteral("Numero"),           QStringLiteral("Numero Uscite"),
                        QStringLiteral("Ritardo Massimo"),  QStringLiteral("Ritardo Medio"),
                        QStringLiteral("Punto di Rottura"), QStringLiteral("Ritardo Attuale"),
                        QStringLiteral("Valutazione")};
    content.columnWidths = QStringLiteral("75,120,120,120,125,120,*");
    content.alignments.clear();
    grdRis->SetContent(std::move(content));
}

namespace {

// What each box of the two groups chooses, in the groups' order.
const mDB::OrdinePronostico kOrdini[] = {mDB::OrdinePronostico::Numero, mDB::OrdinePronostico::NumUscite,
                                         mDB::OrdinePronostico::RitMassimo, mDB::OrdinePronostico::RitMedio,
                                         mDB::OrdinePronostico::RitAttuale};
// Matches filtri() entry by entry: Nessuno, Punto di Rottura, Medio, Massimo.
const mDB::FiltroPronostico kFiltri[] = {mDB::FiltroPronostico::Nessuno, mDB::FiltroPronostico::RitardoAttualeRottura,
                                         mDB::FiltroPronostico::RitardoAttualeMedio,
                                         mDB::FiltroPronostico::RitardoAttualeMassimo};

void selezionaSolo(const QList<contOptionalBox*>& group, contOptionalBox* box)
{
    // The value is read before the loop, which also switches the clicked box off, and then put
    // back; if the box read false, the whole group ends off.
    const bool value = box->Value();
    for (contOptionalBox* other : group)
        other->SetValue(false);
    box->SetValue(value);
}

}  // namespace

void wStatsPronNumRit::SelezionaOptFiltro(contOptionalBox* box) { selezionaSolo(filtri(), box); }

void wStatsPronNumRit::SelezionaOptOrdina(contOptionalBox* box) { selezionaSolo(ordini(), box); }

// Runs synchronously: Calcola is called directly and the grid is filled as soon as it returns.
void wStatsPronNumRit::Elabora()
{
    DebugLog::Write(QStringLiteral("wStatsPronNumRit.Elabora"));
    // Where several boxes of a group are on, the last one wins.
    const QList<contOptionalBox*> boxOrdini = ordini();
    QueryOrder = mDB::OrdinePronostico::Nessuno;
    // With no box on, the order stays Nessuno; box i maps to kOrdini[i].
    for (qsizetype i = 0; i < boxOrdini.size(); ++i) {
        if (boxOrdini[i]->Value())
            QueryOrder = kOrdini[i];
    }
    const QList<contOptionalBox*> boxFiltri = filtri();
    QueryFiltro = mDB::FiltroPronostico::Nessuno;
    for (qsizetype i = 0; i < boxFiltri.size(); ++i) {
        if (boxFiltri[i]->Value())
            QueryFiltro = kFiltri[i];
    }
    DebugLog::Write(QStringLiteral("wStatsPronNumRit.Elabora - Filtro: ") + PronosticoRitardi::ClausolaFiltro(QueryFiltro));
    DebugLog::Write(QStringLiteral("wStatsPronNumRit.Elabora - Order: ") + PronosticoRitardi::ClausolaOrdine(QueryOrder));

    grdRis->ClearRows();
    // Called on the emptied grid so the import caption stops naming a number from the old rows.
    grdRis_Change();
    grdRis->AppendRows(PronosticoRitardi::Calcola(m_archivio, QueryFiltro, QueryOrder));
    // Both import buttons follow whether the new list has rows, so a filter that leaves no number
    // disables them.
    const bool rows = grdRis->RowCount() > 0;
    cmdImporta->setEnabled(rows);
    cmdImportaTutto->setEnabled(rows);
    grdRis->SelectRow(0);
}

void wStatsPronNumRit::grdRis_Change()
{
    const int row = grdRis->SelectedRow();
    // The first column holds the number; with no selection the caption shows 0.
    const qint64 numero = row < 0 ? 0 : LeadingNumber(grdRis->CellText(row, 0));
    cmdImporta->SetCaption(QStringLiteral("Importa il numero [") + QString::number(numero) + QStringLiteral("] nel sistema"));
}

void wStatsPronNumRit::cmdImporta_Action()
{
    const int row = grdRis->SelectedRow();
    if (row < 0)
        return;
    // A one-element list: only the selected row's number.
    m_builder->ImportaNumeri({LeadingNumber(grdRis->CellText(row, 0))});
}

void wStatsPronNumRit::cmdImportaTutto_Action()
{
    // A selected row is required even though every row is imported, in the grid's current order.
    if (grdRis->SelectedRow() < 0)
        return;
    QList<qint64> numeri;
    for (int row = 0; row < grdRis->RowCount(); ++row)
        numeri.append(LeadingNumber(grdRis->CellText(row, 0)));
    m_builder->ImportaNumeri(numeri);
}
