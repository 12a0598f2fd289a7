#pragma once

#include <QColor>
#include <QWidget>

// What the three drawn buttons share: the hovered and pressed flags, the mouse handling
// and the Action raised by a completed click or by Push. They never take the focus.
class DrawnButton : public QWidget {
    Q_OBJECT
public:
    bool bIsOver = false;
    bool bIsDown = false;

    // The frame's colours when hovered, pressed and disabled; the same defaults on every button.
    QColor ColorBackOver{QRgb(0x2BA5FE)};
    QColor ColorBorderOver{QRgb(0x0F7FFE)};
    QColor ColorBackDown{QRgb(0x0D6FDF)};
    QColor ColorBorderDown{QRgb(0x0F7FFE)};
    QColor ColorBackDisable{QRgb(0xC0C0C0)};
    QColor ColorBorderDisable{QRgb(0x808080)};

    // Raises Action from code, as a click would; an enabled state is not required.
    virtual void Push();

signals:
    void Action();

protected:
    explicit DrawnButton(QWidget* parent);

    // The colour of one layer: disabled over pressed over hovered over normal.
    QColor LookColour(const QColor& normal, const QColor& over, const QColor& down,
                      const QColor& disabled) const;

    // The release of a press: clears bIsDown and completes the click.
    virtual void ReleaseClick();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
