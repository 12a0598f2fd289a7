#pragma once

#include "ui/drawn_button.h"

#include <QString>

// A tab: rounded at the top, open at the bottom, with a selected and an unselected look.
// Keeping a single tab of a group selected is the owner's task.
class CustTabButton : public DrawnButton {
    Q_OBJECT
public:
    explicit CustTabButton(QWidget* parent = nullptr);

    QColor ColorBackSelected{QRgb(0x64C2DC)};
    qint64 Radius = 10;
    QColor ColorBorderSelected{QRgb(0x0F7FFE)};
    // Shown at the next repaint.
    QString Caption = QStringLiteral("Custom Buttom");
    qint64 TextSize = 14;
    QString TextFont = QStringLiteral("Open Sans");
    // Bold for an unselected tab; a selected tab is always bold.
    bool TextBold = false;
    bool TextUnderline = false;
    QColor ColorTextOver{QRgb(0xFFFFFE)};
    QColor ColorTextDown{QRgb(0xFFFFFE)};
    QColor ColorTextDisable{QRgb(0x808080)};
    QColor ColorBackUnselected{QRgb(0x0F7FFE)};
    QColor ColorBorderUnselected{QRgb(0x0F7FFE)};
    QColor ColorTextUnselected{QRgb(0xFFFFFE)};
    QColor ColorTextSelected{QRgb(0xFFFFFE)};

    bool Selected() const { return mSelected; }
    // Stores the state and repaints; raises nothing.
    void SetSelected(bool selected);

    // Selects the tab and raises Action, also when it was selected already.
    void Push() override;

protected:
    // A click on an unselected tab selects it and raises Action; on the selected one, nothing.
    void ReleaseClick() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mSelected = false;
};
