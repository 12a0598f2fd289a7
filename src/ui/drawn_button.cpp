/*
 * Mouse and hover handling shared by the drawn buttons. A left press sets bIsDown, and the
 * matching release calls the virtual ReleaseClick, which by default clears the flag and raises
 * Action. Enter and leave set bIsOver, and LookColour reads these flags when a subclass paints.
 */
#include "ui/drawn_button.h"

#include <QMouseEvent>

DrawnButton::DrawnButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void DrawnButton::Push()
{
    emit Action();
}

QColor DrawnButton::LookColour(const QColor& normal, const QColor& over, const QColor& down,
                               const QColor& disabled) const
{
    if (!isEnabled())
        return disabled;
    if (bIsDown)
        return down;
    if (bIsOver)
        return over;
    return normal;
}

void DrawnButton::ReleaseClick()
{
    bIsDown = false;
    update();
    emit Action();
}

void DrawnButton::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent widget and leaves bIsDown unset.
    if (!isEnabled() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    bIsDown = true;
    update();
    event->accept();
}

void DrawnButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The release is not checked against the button's area, so releasing away from it after a
    // press still completes the click.
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    ReleaseClick();
}

void DrawnButton::enterEvent(QEnterEvent* /*event*/)
{
    if (!isEnabled())
        return;
    bIsOver = true;
    update();
}

void DrawnButton::leaveEvent(QEvent* /*event*/)
{
    if (!isEnabled())
        return;
    bIsOver = false;
    update();
}
