#include "algorithms/cont_algoritmi.h"

contAlgoritmi::contAlgoritmi(QWidget* parent) : PageContainer(parent) { setObjectName(QStringLiteral("contAlgoritmi")); }
