#include "builder/cont_crea_sistema.h"

contCreaSistema::contCreaSistema(QWidget* parent) : PageContainer(parent) { setObjectName(QStringLiteral("contCreaSistema")); }
