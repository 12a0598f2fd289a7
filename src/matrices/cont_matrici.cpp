#include "matrices/cont_matrici.h"

contMatrici::contMatrici(QWidget* parent) : PageContainer(parent) { setObjectName(QStringLiteral("contMatrici")); }
