/*
 * Checks the saved-systems page layout with its widest real texts in place. At several sizes, no
 * control overlaps another, every caption, popup text and field text fits, and the check row lines
 * up with the list of systems. A page shrunk to its least size and brought back to the designed
 * size must show the check row at its designed geometry.
 */
#include "saved/cont_sistemi_salvati.h"
#include "support/page_layout.h"
#include "ui/cust_button.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

namespace {

// The page shown with the widest texts its check row holds for real.
struct WidestPage {
    contSistemiSalvati page;

    // The page is opened and shown before the entries and field texts go in. Every number field
    // holds the two-digit "55".
    WidestPage()
    {
        page.OpenPage();
        page.show();
        page.cboAnno->addItem(QStringLiteral("2026"));
        page.cboConcorso->addItem(QStringLiteral("28/12/2026 - 23:59:59"));
        for (const auto& fields : {page.txtNum, page.txtExt}) {
            for (QLineEdit* field : fields)
                field->setText(QStringLiteral("55"));
        }
    }
};

// Width of the area where a non-editable combo box draws its current text, taken from the widget's
// style.
int PopupRoom(const QComboBox* popup)
{
    QStyleOptionComboBox option;
    option.initFrom(popup);
    option.editable = false;
    return popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup).width();
}

}  // namespace

TEST(SavedLayout, AtTheDesignedTheLeastAndAnInBetweenSizeNoControlOverlapsAndEveryTextFits)
{
    WidestPage p;
    const QSize least = PageLayout::LeastPageSize();
    // The designed size, the least size, their halfway point (integer division) and the least size
    // widened by 10 pixels.
    for (const QSize size : {PageContainer::kDesignSize, least, (PageContainer::kDesignSize + least) / 2,
                             least + QSize(10, 0)}) {
        p.page.resize(size);
        // Asserted, so a size the page refuses stops the test rather than checking a different
        // size.
        ASSERT_EQ(p.page.size(), size);
        const std::string where = PageLayout::Where(size);
        PageLayout::ExpectControlsApart(p.page);
        PageLayout::ExpectCaptionsFit(p.page);
        for (const QComboBox* popup : {p.page.cboAnno, p.page.cboConcorso}) {
            EXPECT_LE(popup->fontMetrics().horizontalAdvance(popup->currentText()), PopupRoom(popup))
                << where << qPrintable(popup->objectName());
        }
        for (const auto& fields : {p.page.txtNum, p.page.txtExt}) {
            for (const QLineEdit* field : fields)
                EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), PageLayout::FieldRoom(field)) << where;
        }
        // The check's row ends with the list of systems, its button too where it stands.
        const int destra = p.page.grdSistemi->geometry().right();
        EXPECT_LE(p.page.txtExt[4]->geometry().right(), destra) << where;
        EXPECT_EQ(p.page.cmdVerificaSistema->geometry().right(), destra) << where;
        // Each caption stays over its field.
        for (int i = 0; i < 5; ++i) {
            // Captions 5 to 9 sit over the five number fields, captions 10 to 14 over the five
            // extra fields.
            EXPECT_EQ(p.page.lbl(5 + i)->x(), p.page.txtNum[static_cast<size_t>(i)]->x()) << where << i;
            EXPECT_EQ(p.page.lbl(10 + i)->x(), p.page.txtExt[static_cast<size_t>(i)]->x()) << where << i;
        }
    }
}

TEST(SavedLayout, BackAtTheDesignedSizeTheCheckRowStandsAsDesigned)
{
    WidestPage p;
    // Shrinking first means the designed geometry must be restored, not merely kept.
    p.page.resize(PageLayout::LeastPageSize());
    p.page.resize(PageContainer::kDesignSize);
    // The number fields step by 52: 230 + 4 × 52 = 438, and the extras run 510 to 718. Caption 15,
    // 20 wide at 489, fills the gap between number field 4, ending at 487, and extra field 0.
    const struct {
        const QWidget* control;
        QRect design;
    } controls[] = {
        {p.page.cmdVerificaSistema, {775, 484, 140, 30}}, {p.page.txtNum[0], {230, 484, 50, 30}},
        {p.page.lbl(5), {230, 462, 50, 22}},              {p.page.txtNum[4], {438, 484, 50, 30}},
        {p.page.lbl(15), {489, 486, 20, 22}},             {p.page.txtExt[0], {510, 484, 50, 30}},
        {p.page.txtExt[4], {718, 484, 50, 30}},           {p.page.lbl(14), {718, 462, 50, 22}},
        {p.page.lbl(2), {5, 435, 250, 24}},
    };
    for (const auto& c : controls)
        EXPECT_EQ(c.control->geometry(), c.design) << qPrintable(c.control->objectName());
}
