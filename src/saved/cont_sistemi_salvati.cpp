#include "saved/cont_sistemi_salvati.h"

contSistemiSalvati::contSistemiSalvati(QWidget* parent) : PageContainer(parent) { setObjectName(QStringLiteral("contSistemiSalvati")); }

void contSistemiSalvati::RefreshData(qint64) {}
