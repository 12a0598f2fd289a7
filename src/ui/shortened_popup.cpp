/*
 * Closed, the box draws its caption cut on the right with an ellipsis to the edit field's width,
 * and puts the whole caption in its tooltip only while it is cut; open, its list is widened to fit
 * the widest item. The tooltip is recomputed whenever the index, size, font or style changes.
 */
#include "ui/shortened_popup.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

PopupAccorciato::PopupAccorciato(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &PopupAccorciato::aggiornaSuggerimento);
}

QRect PopupAccorciato::SpazioTesto() const
{
    QStyleOptionComboBox opzioni;
    // Calls the base initStyleOption, not the override: the override asks TestoMostrato, which
    // would come back here without end.
    QComboBox::initStyleOption(&opzioni);
    // The style draws the caption one pixel in from each side of the edit field.
    return style()->subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

QString PopupAccorciato::TestoMostrato() const
{
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, SpazioTesto().width());
}

void PopupAccorciato::showPopup()
{
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
    QComboBox::showPopup();
}

void PopupAccorciato::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    option->currentText = TestoMostrato();
}

void PopupAccorciato::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    aggiornaSuggerimento();
}

void PopupAccorciato::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        aggiornaSuggerimento();
}

void PopupAccorciato::aggiornaSuggerimento()
{
    setToolTip(TestoMostrato() == currentText() ? QString() : currentText());
}
