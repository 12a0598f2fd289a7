/*
 * Configures the shared name dialog with two algorithm-name texts.
 */
#include "ui/w_nome_algoritmo.h"

wNomeAlgoritmo::wNomeAlgoritmo(QWidget* parent)
    : NameDialog(parent, QStringLiteral("Nome algoritmo"), QStringLiteral("Nome algoritmo"))
{
}
