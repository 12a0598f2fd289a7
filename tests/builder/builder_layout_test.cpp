#include "builder/builder_result_grid.h"
#include "builder/combinations.h"
#include "builder/cont_crea_sistema.h"
#include "builder/run_helpers.h"
#include "builder/shortened_label.h"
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
#include <QSlider>
#include <QTableView>
#include <QToolTip>
#include <gtest/gtest.h>

namespace
{

QStringList Items(const QComboBox* popup)
{
    QStringList items;
    for (int i = 0; i < popup->count(); ++i)
        items.append(popup->itemText(i));
    return items;
}

QString Shown(const QLabel* label)
{
    const auto* accorciata = qobject_cast<const EtichettaAccorciata*>(label);
    return accorciata ? accorciata->TestoMostrato() : label->text();
}

// The labels with the widest texts they show for real.
void WidestTexts(contCreaSistema& page)
{
    page.lblNumSel->setText(QStringLiteral("Numeri selezionati: 55"));
    page.lblNumDesel->setText(QStringLiteral("Numeri liberi: 55"));
    page.lblNumDis->setText(QStringLiteral("Numeri disabilitati: 55"));
    const QString tutte = mDB::FormatNumber(static_cast<double>(Combinazioni::Binomiale(55, 5)), 0);
    QLabel* const fasi[] = {page.lblColSistMat, page.lblColSistInt, page.lblColSistCond, page.lblColSistRid};
    QLabel* const conteggi[] = {page.lblColMatriceNum, page.lblColIntegraliNum, page.lblColCondizionateNum,
                                page.lblColRidottoNum};
    for (int fase = 0; fase < 4; ++fase) {
        fasi[fase]->setText(RunHelpers::EtichettaFase(fase, 99 * 3600 + 59 * 60 + 59));
        conteggi[fase]->setText(tutte);
    }
    page.ImpostaDistanza(page.sldDistanzaMin, page.sldDistanzaMin->maximum());
    page.ImpostaDistanza(page.sldDistanzaMax, page.sldDistanzaMax->maximum());
}

}  // namespace

TEST(BuilderLayout, ABuiltPageStandsAsDesigned)
{
    contCreaSistema page;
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
    auto* popup = static_cast<PopupAccorciato*>(page.cboRiduzione);
    // The page at the main window's designed and least width.
    for (const int larghezza : {1260, 1100}) {
        page.resize(larghezza, PageContainer::kDesignSize.height());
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

TEST(BuilderLayout, AtTheDesignedAndTheLeastSizeNoControlOverlapsAndEveryTextFits)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    opened.host.window.show();
    WidestTexts(page);
    const QSize least = PageLayout::LeastPageSize();
    for (const QSize size : {PageContainer::kDesignSize, least, (PageContainer::kDesignSize + least) / 2}) {
        page.resize(size);
        ASSERT_EQ(page.size(), size);
        PageLayout::ExpectControlsApart(page, Shown);
        PageLayout::ExpectCaptionsFit(page, Shown);
        // Only a label that keeps its whole text for its tooltip may show it cut.
        for (const QLabel* label : page.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<const EtichettaAccorciata*>(label)) {
                EXPECT_EQ(Shown(label), label->text())
                    << PageLayout::Where(size) << qPrintable(label->objectName());
            }
        }
    }
}

TEST(BuilderLayout, TheDesignedSizeKeepsTheRunAreaAndTheResetButtonAsDesigned)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    opened.host.window.show();
    // Shrunk first: the designed size brings everything back.
    page.resize(PageLayout::LeastPageSize());
    page.resize(PageContainer::kDesignSize);
    const struct {
        const QWidget* control;
        QRect design;
    } controls[] = {
        {page.cmdElabora, {935, 25, 190, 30}},          {page.cmdFerma, {1137, 25, 118, 30}},
        {page.cmdVisualRidotto, {935, 292, 320, 30}},   {page.cmdSalvaSistema, {935, 684, 320, 30}},
        {page.lblColSistMat, {935, 100, 215, 28}},      {page.lblColMatriceNum, {1155, 100, 100, 28}},
        {page.lblColSistRid, {935, 235, 215, 28}},      {page.lblColRidottoNum, {1155, 235, 100, 28}},
        {page.cmdAzzeraCondizioni, {403, 576, 160, 30}},
    };
    for (const auto& c : controls)
        EXPECT_EQ(c.control->geometry(), c.design) << qPrintable(c.control->objectName());
    for (const CustButton* button : page.findChildren<CustButton*>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(button->TextSize, 14) << qPrintable(button->objectName());
}

TEST(BuilderLayout, AStageCaptionCutToItsRoomShowsWholeInItsTooltip)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    opened.host.window.show();
    auto* fase = static_cast<EtichettaAccorciata*>(page.lblColSistCond);
    const QString intera = RunHelpers::EtichettaFase(2, 5);
    fase->setText(intera);
    const auto chiediSuggerimento = [fase] {
        QHelpEvent domanda(QEvent::ToolTip, QPoint(2, 2), fase->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(fase, &domanda);
    };

    page.resize(PageLayout::LeastPageSize());
    const QString mostrata = fase->TestoMostrato();
    ASSERT_TRUE(mostrata.endsWith(QChar(0x2026))) << qPrintable(mostrata);
    EXPECT_TRUE(intera.startsWith(mostrata.chopped(1))) << qPrintable(mostrata);
    EXPECT_EQ(fase->text(), intera);
    chiediSuggerimento();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), intera);

    page.resize(PageContainer::kDesignSize);
    EXPECT_EQ(fase->TestoMostrato(), intera);
    chiediSuggerimento();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}
