#pragma once

#include "app/w_main.h"
#include "ui/cust_button.h"
#include "ui/page_container.h"
#include "ui/toggle_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// Checks of a page's layout at a size, for GUI tests: its visible controls apart from one
// another and inside the page, and every caption within its room. Measured texts are
// compared with rooms; no expectation holds a font metric.
namespace PageLayout {

// The text a label shows; a label that shows its text cut tells it its own way.
using TextShown = std::function<QString(const QLabel*)>;

inline QString WholeText(const QLabel* label) { return label->text(); }

// The page as the main window shows it at its least size.
inline QSize LeastPageSize()
{
    return wMain::kMinimumSize - QSize(0, wMain::kDesignSize.height() - PageContainer::kDesignSize.height());
}

// "1100x605 ", to say at which size a check failed.
inline std::string Where(const QSize& size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height()) + " ";
}

// Where a control draws on the page: a label only where its text stands in its box, as a
// designed label box may reach over its neighbour.
inline QRect Area(const QWidget* control, const TextShown& shown = WholeText)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label)
        return control->geometry();
    const QSize text(label->fontMetrics().horizontalAdvance(shown(label)), label->fontMetrics().height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect())
        .translated(label->pos());
}

// No two visible controls of the page overlap, and each stands inside the page.
inline void ExpectControlsApart(const QWidget& page, const TextShown& shown = WholeText)
{
    const std::string where = Where(page.size());
    QList<const QWidget*> controls;
    for (const QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(&page) && !control->isWindow())
            controls.append(control);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        EXPECT_TRUE(page.rect().contains(Area(a, shown))) << where << qPrintable(a->objectName());
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* b = controls[j];
            EXPECT_FALSE(Area(a, shown).intersects(Area(b, shown)))
                << where << qPrintable(a->objectName()) << " " << qPrintable(b->objectName());
        }
    }
}

// Every label's shown text, every drawn button's caption and every check or option box's
// caption is no wider than its room: a button's inside its border, a box's beside its mark.
inline void ExpectCaptionsFit(const QWidget& page, const TextShown& shown = WholeText)
{
    const std::string where = Where(page.size());
    for (const QLabel* label : page.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown(label)), label->contentsRect().width())
            << where << qPrintable(label->objectName()) << " " << qPrintable(label->text());
    }
    for (const CustButton* button : page.findChildren<CustButton*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_LE(button->CaptionWidth(button->TextSize), button->CaptionRoom())
            << where << qPrintable(button->objectName());
    }
    for (const ToggleBox* box : page.findChildren<ToggleBox*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_LE(box->CaptionWidth(box->TextSize), box->CaptionRoom()) << where << qPrintable(box->objectName());
    }
}

// The room of a text field's text.
inline int FieldRoom(const QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    // Qt's line edit keeps two pixels of its contents free at each side.
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 2 * 2;
}

}  // namespace PageLayout
