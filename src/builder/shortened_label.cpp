#include "builder/shortened_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

EtichettaAccorciata::EtichettaAccorciata(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QString EtichettaAccorciata::TestoMostrato() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool EtichettaAccorciata::event(QEvent* event)
{
    // The text changes while a run goes on, so the tooltip is decided when it is asked for.
    if (event->type() == QEvent::ToolTip) {
        if (TestoMostrato() == text())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void EtichettaAccorciata::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), TestoMostrato(), foregroundRole());
}
