/*
 * Check box variant with a square mark. SetValue stores the value and then raises Action, and both
 * colours turn grey while disabled.
 */
#include "ui/cont_check_box.h"

contCheckBox::contCheckBox(QWidget* parent) : ToggleBox(parent, 0x0080FF, 0x000000) {}

void contCheckBox::SetValue(bool value)
{
    StoreValue(value);
    emit Action();
}

QColor contCheckBox::InnerFillColour() const
{
    return isEnabled() ? ColorBackCheck : ColorDisabled;
}

QColor contCheckBox::CaptionColour() const
{
    return isEnabled() ? ColorText : ColorDisabled;
}
