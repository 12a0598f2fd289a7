/*
 * Configures the shared name dialog with two system-name texts.
 */
#include "ui/w_nome_sistema.h"

wNomeSistema::wNomeSistema(QWidget* parent)
    : NameDialog(parent, QStringLiteral("Nome sistema"), QStringLiteral("Nome Sistema"))
{
}
