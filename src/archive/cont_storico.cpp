#include "archive/cont_storico.h"

contStorico::contStorico(QWidget* parent) : PageContainer(parent) { setObjectName(QStringLiteral("contStorico")); }
