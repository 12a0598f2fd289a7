#include "printing/cont_imp_stampante.h"

#include "ui/m_color.h"

contImpStampante::contImpStampante(QWidget* parent) : PageContainer(parent)
{
    setObjectName(QStringLiteral("contImpStampante"));
}

void contImpStampante::OpenPage()
{
    SetBackgroundColor(mColor::WindowBackground());
    PageContainer::OpenPage();
}
