#pragma once

#include "ui/toggle_box.h"

// A drawn check box: a square mark beside its caption. Assigning Value raises Action every
// time, also when the value stays the same, so that dependent fields follow.
class contCheckBox : public ToggleBox {
    Q_OBJECT
public:
    explicit contCheckBox(QWidget* parent = nullptr);

    // Fill inside the outline and caption colour while disabled.
    QColor ColorDisabled{QRgb(0x999999)};

    void SetValue(bool value) override;

protected:
    bool RoundMark() const override { return false; }
    QColor InnerFillColour() const override;
    QColor CaptionColour() const override;
};
