#pragma once

#include "ui/toggle_box.h"

// A drawn option box: a round mark beside its caption. Assigning Value raises nothing, so a
// group's Action handler can switch the other options off.
class contOptionalBox : public ToggleBox {
    Q_OBJECT
public:
    explicit contOptionalBox(QWidget* parent = nullptr);

    void SetValue(bool value) override;

protected:
    bool RoundMark() const override { return true; }
    QColor InnerFillColour() const override { return ColorBackCheck; }
    QColor CaptionColour() const override { return ColorText; }
};
