/*
 * Option box variant with a round mark; SetValue only stores the value.
 */
#include "ui/cont_optional_box.h"

contOptionalBox::contOptionalBox(QWidget* parent) : ToggleBox(parent, 0x0F7FFE, 0xFEFEFE) {}

void contOptionalBox::SetValue(bool value)
{
    StoreValue(value);
}
