#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

// What the drawn check box and option box share: a caption beside a mark, a Value toggled by
// a click or by Push, a BeforeAction callback that may veto the toggle, and Action.
class ToggleBox : public QWidget {
    Q_OBJECT
public:
    enum class EnumCheckSide : qint64 { Left = 0, Right = 1 };

    QColor ColorCheck;
    QColor ColorText;
    qint64 TextSize = 12;
    bool TextBold = false;
    QString TextFont = QStringLiteral("System");
    qint64 OffsetBorder = 1;
    QColor ColorBorder{QRgb(0x666666)};
    bool IsOver = false;
    EnumCheckSide CheckSide = EnumCheckSide::Left;
    qint64 OffsetCheck = 1;
    qint64 BorderWidth = 2;
    QColor ColorBackCheck{QRgb(0xFFFFFF)};

    // Asked at the start of every Push: true vetoes the toggle. No callback means no veto.
    std::function<bool()> BeforeAction;

    QString Caption() const { return mCaption; }
    // Stores the caption and repaints.
    void SetCaption(const QString& caption);

    // The caption's width at a text size, in the box's font.
    int CaptionWidth(qint64 size) const;
    // The width the caption is drawn in: the box's width beside its mark.
    int CaptionRoom() const;
    // The text size `designed` where `text` fits the caption's room, else the largest smaller
    // size that fits: a box whose caption changes fits the widest caption it will show.
    qint64 FittingTextSize(qint64 designed, const QString& text) const;

    bool Value() const { return mValue; }
    virtual void SetValue(bool value) = 0;

    // The click of the box, also from code and whatever the enabled state: unless vetoed,
    // toggles Value, repaints and raises Action once.
    void Push();

signals:
    void Action();

protected:
    ToggleBox(QWidget* parent, QRgb colorCheck, QRgb colorText);

    void StoreValue(bool value);

    // The shape of the mark and the colours a disabled box takes.
    virtual bool RoundMark() const = 0;
    virtual QColor InnerFillColour() const = 0;
    virtual QColor CaptionColour() const = 0;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The room the mark and the gap after it take beside the caption.
    qreal captionGap() const { return height() + 3 * OffsetBorder; }

    QString mCaption = QStringLiteral("Button");
    bool mValue = false;
};
