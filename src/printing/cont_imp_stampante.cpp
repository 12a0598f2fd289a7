#include "printing/cont_imp_stampante.h"

contImpStampante::contImpStampante(QWidget* parent) : PageContainer(parent)
{
    setObjectName(QStringLiteral("contImpStampante"));
}

void contImpStampante::OpenPage()
{
    SetBackgroundColor(QColor(0x7A, 0xB1, 0xC7));
    PageContainer::OpenPage();
}
