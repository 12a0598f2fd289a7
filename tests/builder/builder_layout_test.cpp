/*
 * Checks the builder page's geometry and captions. It covers the values and items a built page
 * starts with, where OpenPage and resizing put the controls, and how captions shrink or are cut as
 * the page narrows toward PageLayout::LeastPageSize. Helpers fill the labels with their widest
 * texts and record each direct child's geometry and text size, so tests compare a page before and
 * after a resize control by control. Shown reads the text that a shortened label draws, not its
 * full text, for the overlap and fit checks.
 */
#include "builder/builder_result_grid.h"
#include "builder/combinations.h"
#include "builder/cont_crea_sistema.h"
#include "builder/run_helpers.h"
#include "builder/shortened_label.h"
#include "builder/system_grid_model.h"
#include "builder_page.h"
#include "db/sql_literals.h"
#include "support/page_layout.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/numbers55.h"
#include "ui/shortened_popup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{

// Item texts in order, for comparison with a whole expected list.
QStringList Items(const QComboBox* popup)
{
    QStringList items;
    for (int i = 0; i < popup->count(); ++i)
        items.append(popup->itemText(i));
    return items;
}

QString Shown(const QLabel* label)
{
    // A shortened label keeps its full text in text() and draws TestoMostrato(), so fit checks
    // must measure the latter.
    const auto* accorciata = qobject_cast<const EtichettaAccorciata*>(label);
    return accorciata ? accorciata->TestoMostrato() : label->text();
}

// The labels with the widest texts they show for real.
void WidestTexts(contCreaSistema& page)
{
    page.lblNumSel->setText(QStringLiteral("Numeri selezionati: 55"));
    page.lblNumDesel->setText(QStringLiteral("Numeri liberi: 55"));
    page.lblNumDis->setText(QStringLiteral("Numeri disabilitati: 55"));
    // The count of five-number combinations of 55, formatted without decimals, is put in every
    // count label as its widest value.
    const QString tutte = mDB::FormatNumber(static_cast<double>(Combinazioni::Binomiale(55, 5)), 0);
    QLabel* const fasi[] = {page.lblColSistMat, page.lblColSistInt, page.lblColSistCond, page.lblColSistRid};
    QLabel* const conteggi[] = {page.lblColMatriceNum, page.lblColIntegraliNum, page.lblColCondizionateNum,
                                page.lblColRidottoNum};
    for (int fase = 0; fase < 4; ++fase) {
        // The elapsed value is written as 99 hours, 59 minutes and 59 seconds in seconds, for the
        // widest stage caption.
        fasi[fase]->setText(RunHelpers::EtichettaFase(fase, 99 * 3600 + 59 * 60 + 59));
        conteggi[fase]->setText(tutte);
    }
    // Sliders at their maximum give the captions their widest numbers. Sums at 999 and fixed
    // numbers at 55 fill those fields with their widest accepted texts.
    page.ImpostaDistanza(page.sldDistanzaMin, page.sldDistanzaMin->maximum());
    page.ImpostaDistanza(page.sldDistanzaMax, page.sldDistanzaMax->maximum());
    for (QLineEdit* somma : {page.txtSommaMin, page.txtSommaMax})
        page.ScriviTesto(somma, QStringLiteral("999"));
    for (QLineEdit* fissa : {page.txtFissa1, page.txtFissa2})
        page.ScriviTesto(fissa, QStringLiteral("55"));
}

// The last columns of the integral system of the 55 numbers, numbered as it numbers them up
// to 3,478,761: its longest column number, and more rows than the grid shows at once.
ColonneCompatte UltimeColonneIntegrale()
{
    constexpr qint64 kRighe = 100;
    // The first of the 100 columns is numbered Binomiale(55, 5) - 100 + 1, so the last one is
    // numbered exactly 3,478,761.
    ColonneCompatte colonne(Combinazioni::Binomiale(55, 5) - kRighe + 1);
    for (qint64 i = 0; i < kRighe; ++i)
        colonne.Append({51, 52, 53, 54, 55});
    return colonne;
}

// "Col." and the five numbers stand whole inside the grid's viewport as it opens, at its left
// edge: nothing needs scrolling across to show them.
void ExpectNumbersWhole(const GrigliaSistema& grid, const std::string& where)
{
    // A scroll value of 0 and column 0 at x 0 mean the grid opens at its left edge. Column 5's
    // right edge within the viewport means columns 0 to 5 all fit.
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0) << where;
    EXPECT_EQ(grid.columnViewportPosition(0), 0) << where;
    EXPECT_LE(grid.columnViewportPosition(5) + grid.columnWidth(5), grid.viewport()->width()) << where;
}

// The size of a control's text: a drawn button's or box's caption size, else its font's.
qint64 TextSize(const QWidget* control)
{
    const auto* button = qobject_cast<const CustButton*>(control);
    const auto* box = qobject_cast<const ToggleBox*>(control);
    // For a plain widget the font's pixelSize is used, which Qt gives as -1 when the font is set
    // in points.
    return button ? button->TextSize : box ? box->TextSize : control->font().pixelSize();
}

// Whether a caption at a text size has its room with a pixel to spare: the page chooses sizes
// on unrounded widths, and a pixel is beyond their rounding. A drawn button keeps 4 pixels
// free at each side of its caption.
bool FitsAt(const QWidget* control, qint64 size)
{
    // For example, a caption 100 pixels wide at this size needs a CaptionRoom above 108. The
    // strict comparison leaves the spare pixel.
    if (const auto* button = qobject_cast<const CustButton*>(control))
        return button->CaptionWidth(size) + 2 * 4 < button->CaptionRoom();
    if (const auto* box = qobject_cast<const ToggleBox*>(control))
        return box->CaptionWidth(size) < box->CaptionRoom();
    // Any other control is measured as a QLabel: its text at the given pixel size against the
    // width inside its margins.
    const auto* label = qobject_cast<const QLabel*>(control);
    QFont font = label->font();
    font.setPixelSize(static_cast<int>(size));
    return QFontMetrics(font).horizontalAdvance(label->text()) < label->contentsRect().width();
}

// Where every control of the page stands and how large its text is.
struct Place {
    QRect geometry;
    qint64 textSize;
    // Equality is defaulted so that whole maps of places compare in one expectation.
    bool operator==(const Place&) const = default;
};
std::map<const QWidget*, Place> Places(const QWidget& page)
{
    std::map<const QWidget*, Place> places;
    // Direct children only, keyed by pointer, so the same control can be looked up in a map taken
    // at another size.
    for (const QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        places[control] = {control->geometry(), TextSize(control)};
    return places;
}

}  // namespace

TEST(BuilderLayout, ABuiltPageStandsAsDesigned)
{
    contCreaSistema page;
    // A page built without OpenPage keeps its designed size. The counts are at zero, and the bars
    // at 0 of 100.
    EXPECT_EQ(page.size(), QSize(1260, 719));
    EXPECT_EQ(page.lblNumSel->text(), QStringLiteral("Numeri selezionati: 0"));
    EXPECT_EQ(page.lblNumDesel->text(), QStringLiteral("Numeri liberi: 55"));
    EXPECT_EQ(page.lblNumDis->text(), QStringLiteral("Numeri disabilitati: 0"));
    for (const QLabel* count :
         {page.lblColMatriceNum, page.lblColIntegraliNum, page.lblColCondizionateNum, page.lblColRidottoNum})
        EXPECT_EQ(count->text(), QStringLiteral("0"));
    for (const QProgressBar* bar : {page.prgMat, page.prgInt, page.prgCond, page.prgRid}) {
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(bar->maximum(), 100);
    }

    const QStringList azioni = {QStringLiteral("Seleziona"), QStringLiteral("Deseleziona"),
                                QStringLiteral("Disabilita")};
    EXPECT_EQ(Items(page.cboRitardatari), azioni);
    EXPECT_EQ(Items(page.cboFrequenti), azioni);
    EXPECT_EQ(Items(page.cboEstrazioni), azioni);
    EXPECT_EQ(page.cboRitardatari->currentIndex(), 2);
    EXPECT_EQ(page.cboFrequenti->currentIndex(), 0);
    EXPECT_EQ(page.cboEstrazioni->currentIndex(), 2);
    EXPECT_EQ(Items(page.cboRiduzione), (QStringList{QStringLiteral("Integrale - Garanzia del 5 con 5 numeri vincenti"),
                                                     QStringLiteral("G4 - Garanzia del 4 con 5 numeri vincenti"),
                                                     QStringLiteral("G3 - Garanzia del 3 con 5 numeri vincenti"),
                                                     QStringLiteral("G2 - Garanzia del 2 con 5 numeri vincenti")}));
    EXPECT_EQ(page.cboRiduzione->currentIndex(), 0);

    // Each field's starting text, its length limit and whether it is enabled. The limit of 3 on
    // the sum fields is what cuts a typed "1200" to "120".
    const struct {
        const QLineEdit* field;
        const char* text;
        int maxLength;
        bool enabled;
    } fields[] = {
        {page.txtRitardatari, "30", 2, true},  {page.txtFrequenti, "30", 2, true},
        {page.txtEstrazioni, "3", 2, true},    {page.txtSommaMin, "100", 3, false},
        {page.txtSommaMax, "200", 3, false},   {page.txtGrp01_11_Min, "1", 2, false},
        {page.txtGrp01_11_Max, "1", 2, false}, {page.txtGrp45_55_Min, "0", 2, false},
        {page.txtGemelliMin, "0", 2, false},   {page.txtGemelliMax, "1", 2, false},
        {page.txtFissa1, "0", 2, false},       {page.txtFissa2, "0", 2, false},
    };
    for (const auto& f : fields) {
        EXPECT_EQ(f.field->text(), QLatin1String(f.text)) << qPrintable(f.field->objectName());
        EXPECT_EQ(f.field->maxLength(), f.maxLength) << qPrintable(f.field->objectName());
        EXPECT_EQ(f.field->isEnabled(), f.enabled) << qPrintable(f.field->objectName());
    }

    // The two sliders meet at 16: the least gap runs from 1 to 16 and the largest from 16 to 84.
    EXPECT_EQ(page.sldDistanzaMin->minimum(), 1);
    EXPECT_EQ(page.sldDistanzaMin->maximum(), 16);
    EXPECT_EQ(page.sldDistanzaMin->value(), 4);
    EXPECT_EQ(page.sldDistanzaMax->minimum(), 16);
    EXPECT_EQ(page.sldDistanzaMax->maximum(), 84);
    EXPECT_EQ(page.sldDistanzaMax->value(), 30);
    EXPECT_FALSE(page.sldDistanzaMin->isEnabled());
    EXPECT_FALSE(page.prgMat->isEnabled());
    for (const CustButton* button : {page.cmdGrpNum1, page.cmdGrpNum2, page.cmdGrpNum3})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(page.cmdFerma->isEnabled());
    for (const contCheckBox* box : {page.chkPariDisp23, page.chkPariDisp32, page.chkPariDisp41})
        EXPECT_TRUE(box->Value());
    for (const contCheckBox* box :
         {page.chkPariDisp05, page.chkPariDisp14, page.chkPariDisp50, page.chkSomme, page.chkGrpNum1})
        EXPECT_FALSE(box->Value());
    EXPECT_EQ(page.lbl[0]->text(), QStringLiteral("Seleziona i numeri da giocare"));
    EXPECT_EQ(page.lbl[7]->text(), QStringLiteral("Applica algoritmo"));
    EXPECT_EQ(page.lbl[4]->text(), QStringLiteral("e"));
}

TEST(BuilderLayout, OpeningMovesThePopupsAndTheSumFieldsAndPlacesTheLines)
{
    contCreaSistema page;
    page.sldDistanzaMin->setValue(7);
    page.OpenPage();
    // OpenPage moves the three popups and the sum fields to fixed places and sets the three
    // separator lines.
    EXPECT_EQ(page.cboRitardatari->geometry(), QRect(146, 384, 110, 28));
    EXPECT_EQ(page.cboFrequenti->geometry(), QRect(146, 436, 110, 28));
    EXPECT_EQ(page.cboEstrazioni->geometry(), QRect(146, 488, 110, 28));
    EXPECT_EQ(page.txtSommaMin->y(), 24);
    EXPECT_EQ(page.txtSommaMax->y(), 24);
    EXPECT_EQ(page.ln1->geometry(), QRect(390, 34, 1, 674));
    EXPECT_EQ(page.ln2->geometry(), QRect(923, 34, 1, 674));
    EXPECT_EQ(page.ln3->geometry(), QRect(400, 693, 513, 1));
    // The opening's reset runs before ParentWindow is set: the sliders keep their values.
    EXPECT_EQ(page.sldDistanzaMin->value(), 7);
    // The reset's field values and disabled splits do appear, and the splits keep their ticks.
    EXPECT_EQ(page.txtGrp01_11_Max->text(), QStringLiteral("2"));
    EXPECT_EQ(page.txtGemelliMin->text(), QStringLiteral("1"));
    EXPECT_FALSE(page.chkPariDisp23->isEnabled());
    EXPECT_TRUE(page.chkPariDisp23->Value());
}

TEST(BuilderLayout, ResizingStretchesTheRunAreaAndKeepsTheLeftAndMiddle)
{
    contCreaSistema page;
    page.OpenPage();
    page.show();
    // The page grows by 200 by 100 from 1260 by 719. The run area widens by 200, so the grid goes
    // from 320 to 520, and the bottom controls move down 100. The board and the left popups keep
    // their places.
    page.resize(1460, 819);
    EXPECT_EQ(page.cmdElabora->geometry(), QRect(935, 25, 390, 30));
    EXPECT_EQ(page.cmdFerma->geometry(), QRect(1337, 25, 118, 30));
    EXPECT_EQ(page.cboRiduzione->geometry(), QRect(1025, 67, 430, 20));
    EXPECT_EQ(page.lblRiduzione->geometry(), QRect(935, 66, 80, 22));
    EXPECT_EQ(page.lblColRidottoNum->geometry(), QRect(1355, 235, 100, 28));
    EXPECT_EQ(page.prgRid->geometry(), QRect(935, 260, 520, 20));
    EXPECT_EQ(page.grdSistema->geometry(), QRect(935, 330, 520, 444));
    EXPECT_EQ(page.cmdSalvaSistema->geometry(), QRect(935, 784, 520, 30));
    EXPECT_EQ(page.lblNumSel->geometry(), QRect(410, 794, 170, 22));
    EXPECT_EQ(page.oNumeri->geometry(), QRect(5, 25, 384, 215));
    EXPECT_EQ(page.cboRitardatari->geometry(), QRect(146, 384, 110, 28));
    EXPECT_EQ(page.ln3->geometry(), QRect(400, 793, 513, 1));
    EXPECT_EQ(page.ln1->geometry(), QRect(390, 34, 1, 774));
}

TEST(BuilderLayout, TheGuaranteeCaptionsFitTheirRoomAtTheDesignedAndTheLeastWidth)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    opened.host.window.show();
    // cboRiduzione is reached as a PopupAccorciato to read the text it shows and its room for
    // text.
    auto* popup = static_cast<PopupAccorciato*>(page.cboRiduzione);
    // The page at the main window's designed and least width.
    for (const int larghezza : {PageContainer::kDesignSize.width(), PageLayout::LeastPageSize().width()}) {
        page.resize(larghezza, PageContainer::kDesignSize.height());
        // Each item in turn is made current, so the closed box shows it and its width can be
        // measured against SpazioTesto.
        for (int i = 0; i < popup->count(); ++i) {
            popup->setCurrentIndex(i);
            const QString intera = popup->itemText(i);
            const QString mostrata = popup->TestoMostrato();
            EXPECT_LE(popup->fontMetrics().horizontalAdvance(mostrata), popup->SpazioTesto().width())
                << larghezza << " " << i;
            // A caption cut short ends with an ellipsis and shows whole in the tooltip.
            if (mostrata == intera) {
                EXPECT_TRUE(popup->toolTip().isEmpty()) << larghezza << " " << i;
            } else {
                EXPECT_TRUE(mostrata.endsWith(QChar(0x2026))) << larghezza << " " << i;
                EXPECT_EQ(popup->toolTip(), intera) << larghezza << " " << i;
            }
        }
        // Open, the list gives every caption the width it asks for.
        popup->showPopup();
        for (int i = 0; i < popup->count(); ++i) {
            const QModelIndex voce = popup->model()->index(i, 0);
            EXPECT_GE(popup->view()->visualRect(voce).width(), popup->view()->sizeHintForIndex(voce).width())
                << larghezza << " " << i;
        }
        popup->hidePopup();
    }
}

TEST(BuilderLayout, AtTheDesignedTheLeastAndAnInBetweenSizeNoControlOverlapsAndEveryTextFits)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    opened.host.window.show();
    WidestTexts(page);
    const QSize least = PageLayout::LeastPageSize();
    // The designed size, the least size, and the halfway size between them.
    for (const QSize size : {PageContainer::kDesignSize, least, (PageContainer::kDesignSize + least) / 2}) {
        page.resize(size);
        ASSERT_EQ(page.size(), size);
        const std::string where = PageLayout::Where(size);
        // Both checks receive Shown, so they measure what the labels draw.
        PageLayout::ExpectControlsApart(page, Shown);
        PageLayout::ExpectCaptionsFit(page, Shown);
        // Only a label that keeps its whole text for its tooltip may show it cut.
        for (const QLabel* label : page.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<const EtichettaAccorciata*>(label)) {
                EXPECT_EQ(Shown(label), label->text()) << where << qPrintable(label->objectName());
            }
        }
        for (const QLineEdit* field : page.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            // Each field's text is measured in the field's font against FieldRoom. The widest
            // texts set by WidestTexts make this the hardest case.
            EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), PageLayout::FieldRoom(field))
                << where << qPrintable(field->objectName());
        }
    }
}

TEST(BuilderLayout, TheResultGridShowsItsColumnNumbersAndTheFiveNumbersWholeAtEverySize)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    opened.host.window.show();
    GrigliaSistema& grid = *page.grdSistema;
    const QSize least = PageLayout::LeastPageSize();
    // One pixel inside each end of the range is added, to catch rounding at the edges.
    const QSize sizes[] = {PageContainer::kDesignSize, least, (PageContainer::kDesignSize + least) / 2,
                           least + QSize(1, 0), PageContainer::kDesignSize - QSize(1, 0)};
    // Empty, then with the integral system of the 55 numbers.
    for (const bool integrale : {false, true}) {
        if (integrale) {
            // Loads the 100 closing columns and shows them. Row 99 must read the longest column
            // number followed by a degree sign.
            ASSERT_TRUE(page.CaricaRidotte(UltimeColonneIntegrale()));
            page.VisualizzaRidotto();
            ASSERT_EQ(grid.Modello()->data(grid.Modello()->index(99, 0)).toString(), QStringLiteral("3478761\u00B0"));
        }
        for (const QSize& size : sizes) {
            page.resize(size);
            // The grid lays its scroll bars out once the events of the resize are handled.
            QCoreApplication::processEvents();
            const std::string where = PageLayout::Where(size) + (integrale ? "integral " : "empty ");
            // The vertical bar appears only with the 100 rows. The empty grid has nothing to
            // scroll.
            EXPECT_EQ(grid.verticalScrollBar()->isVisible(), integrale) << where;
            ExpectNumbersWhole(grid, where);
            // The run area begins after the separator at the right of the conditions.
            EXPECT_GT(grid.x(), page.ln2->x()) << where;
            EXPECT_EQ(page.cmdSalvaSistema->x(), grid.x()) << where;
        }
    }
}

TEST(BuilderLayout, UpToAHundredPixelsNarrowerOnlyTheConditionsGiveUpRoom)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    opened.host.window.show();
    const int designed = PageContainer::kDesignSize.width();
    const QSize least = PageLayout::LeastPageSize();
    // From 1 to 100 pixels narrower than designed, with heights that vary.
    const QSize sizes[] = {PageContainer::kDesignSize - QSize(1, 0), QSize(1230, least.height()), QSize(1180, 762),
                           QSize(designed - 100, least.height())};
    for (const QSize& size : sizes) {
        // The reference is taken at the designed width with the same height, so only the width
        // differs.
        page.resize(designed, size.height());
        const int separatore = page.ln2->x();
        const auto full = Places(page);
        page.resize(size);
        const int manca = designed - size.width();
        const std::string where = PageLayout::Where(size);
        // The conditions give up all the page lacks: the separator at their right moves by it,
        // and every control of the run area stands as on the page of the designed width, moved
        // left as a whole.
        EXPECT_EQ(page.ln2->x(), separatore - manca) << where;
        // The grid keeps its designed width of 320.
        EXPECT_EQ(page.grdSistema->width(), 320) << where;
        for (const auto& [control, place] : Places(page)) {
            const Place& prima = full.at(control);
            // Controls that stood right of the separator at the designed width belong to the run
            // area. Each moves left by exactly the shortfall and keeps its text size. At 1230
            // wide, for example, the shortfall is 30, so cmdElabora goes from x 935 to x 905.
            if (prima.geometry.x() > separatore) {
                EXPECT_EQ(place.geometry, prima.geometry.translated(-manca, 0))
                    << where << qPrintable(control->objectName());
                EXPECT_EQ(place.textSize, prima.textSize) << where << qPrintable(control->objectName());
            }
        }
    }
}

TEST(BuilderLayout, TheConditionsCaptionsKeepTheirDesignedSizeWhereTheyFitElseTheLargestThatFits)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    opened.host.window.show();
    WidestTexts(page);
    // The captions between the separators with their designed size, by the rows that stand
    // side by side and share one size.
    const struct {
        QList<const QWidget*> row;
        qint64 designed;
    } rows[] = {
        {{page.lbl[5]}, 14},
        {{page.chkSomme}, 14},
        {{page.lbl[4]}, 14},
        {{page.chkPariDispari}, 14},
        {{page.chkPariDisp05, page.chkPariDisp14, page.chkPariDisp23, page.chkPariDisp32, page.chkPariDisp41,
          page.chkPariDisp50},
         14},
        {{page.chkDistanzaMin, page.chkDistanzaMax}, 14},
        {{page.lblDistanzaEsemp}, 12},
        {{page.lbl[6]}, 14},
        {{page.chkGrp_01_11, page.chkGrp_12_22, page.chkGrp_23_33, page.chkGrp_34_44, page.chkGrp_45_55,
          page.chkGemelli, page.chkFissa1, page.chkFissa2},
         14},
        {{page.chkGrpNum1, page.chkGrpNum2, page.chkGrpNum3}, 14},
        {{page.cmdGrpNum1, page.cmdGrpNum2, page.cmdGrpNum3}, 14},
        {{page.cmdAzzeraCondizioni}, 14},
        {{page.lblNumSel, page.lblNumDesel, page.lblNumDis}, 14},
    };
    const QSize least = PageLayout::LeastPageSize();
    // Designed, 30 pixels narrower, halfway, and least.
    for (const QSize size : {PageContainer::kDesignSize, PageContainer::kDesignSize - QSize(30, 0),
                             (PageContainer::kDesignSize + least) / 2, least}) {
        page.resize(size);
        const std::string where = PageLayout::Where(size);
        int keptDesigned = 0;
        for (const auto& r : rows) {
            const std::string name = where + qPrintable(r.row.front()->objectName());
            const qint64 dimensione = TextSize(r.row.front());
            for (const QWidget* control : r.row)
                EXPECT_EQ(TextSize(control), dimensione) << name << " " << qPrintable(control->objectName());
            if (size == PageContainer::kDesignSize) {
                EXPECT_EQ(dimensione, r.designed) << name;
            }
            EXPECT_LE(dimensione, r.designed) << name;
            // Smaller than designed only as far as it must: one size larger, some caption of
            // the row would lack its room.
            if (dimensione < r.designed) {
                // For a row shrunk to 12, for example, some member must fail FitsAt at 13.
                EXPECT_FALSE(std::ranges::all_of(r.row, [&](const QWidget* c) { return FitsAt(c, dimensione + 1); }))
                    << name << " at " << dimensione;
            } else {
                ++keptDesigned;
            }
        }
        // Short captions, such as the "e" between the sums, keep their designed size at every
        // width: the check above is never empty.
        EXPECT_GT(keptDesigned, 0) << where;
    }
}

TEST(BuilderLayout, TheDesignedSizeKeepsTheRunAreaAndTheResetButtonAsDesigned)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    opened.host.window.show();
    // Snapshot at the designed size, taken before any resize.
    const auto designed = Places(page);
    // Shrunk first: the designed size brings everything back.
    page.resize(PageLayout::LeastPageSize());
    // The least size must move something, or the equality after returning to the designed size
    // would show nothing.
    EXPECT_NE(Places(page), designed);
    page.resize(PageContainer::kDesignSize);
    for (const auto& [control, place] : Places(page)) {
        EXPECT_EQ(place.geometry, designed.at(control).geometry) << qPrintable(control->objectName());
        EXPECT_EQ(place.textSize, designed.at(control).textSize) << qPrintable(control->objectName());
    }
    const struct {
        const QWidget* control;
        QRect design;
    } controls[] = {
        {page.cmdElabora, {935, 25, 190, 30}},          {page.cmdFerma, {1137, 25, 118, 30}},
        {page.cmdVisualRidotto, {935, 292, 320, 30}},   {page.cmdSalvaSistema, {935, 684, 320, 30}},
        {page.lblColSistMat, {935, 100, 215, 28}},      {page.lblColMatriceNum, {1155, 100, 100, 28}},
        {page.lblColSistRid, {935, 235, 215, 28}},      {page.lblColRidottoNum, {1155, 235, 100, 28}},
        {page.cmdAzzeraCondizioni, {403, 576, 160, 30}}, {page.chkGrpNum3, {729, 502, 160, 20}},
        {page.sldDistanzaMax, {425, 267, 468, 24}},      {page.ln2, {923, 34, 1, 674}},
    };
    // Designed rectangles. The run area starts at x 935 and is 320 wide, matching the grid width
    // kept at 1040.
    for (const auto& c : controls)
        EXPECT_EQ(c.control->geometry(), c.design) << qPrintable(c.control->objectName());
    // Every button and box of the page is back at text size 14.
    for (const CustButton* button : page.findChildren<CustButton*>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(button->TextSize, 14) << qPrintable(button->objectName());
    for (const ToggleBox* box : page.findChildren<ToggleBox*>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(box->TextSize, 14) << qPrintable(box->objectName());
}

TEST(BuilderLayout, AStageCaptionCutToItsRoomShowsWholeInItsTooltip)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    opened.host.window.show();
    auto* fase = static_cast<EtichettaAccorciata*>(page.lblColSistCond);
    // Stage 2's caption for the value 5, set on the label of the conditions stage.
    const QString intera = RunHelpers::EtichettaFase(2, 5);
    fase->setText(intera);
    // A ToolTip QHelpEvent at a point inside the label asks for its tooltip as a hover would,
    // without the hover delay.
    const auto chiediSuggerimento = [fase] {
        QHelpEvent domanda(QEvent::ToolTip, QPoint(2, 2), fase->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(fase, &domanda);
    };

    page.resize(PageLayout::LeastPageSize());
    const QString mostrata = fase->TestoMostrato();
    // At the least size the label is cut. Its shown text ends with an ellipsis and, without it,
    // begins the whole text, while text() still holds the whole.
    ASSERT_TRUE(mostrata.endsWith(QChar(0x2026))) << qPrintable(mostrata);
    EXPECT_TRUE(intera.startsWith(mostrata.chopped(1))) << qPrintable(mostrata);
    EXPECT_EQ(fase->text(), intera);
    chiediSuggerimento();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), intera);

    page.resize(PageContainer::kDesignSize);
    EXPECT_EQ(fase->TestoMostrato(), intera);
    chiediSuggerimento();
    // At the designed size the whole text shows and the request brings no tooltip. qWaitFor
    // processes events until the earlier tooltip has gone, and fails if it stays.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}
