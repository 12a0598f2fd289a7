#include "builder/cont_crea_sistema.h"

#include "ui/cust_button.h"
#include "ui/m_funz.h"
#include "ui/numbers55.h"

#include <QComboBox>
#include <QLabel>

contCreaSistema::contCreaSistema(QWidget* parent) : PageContainer(parent)
{
    setObjectName(QStringLiteral("contCreaSistema"));
    oNumeri = new Numbers55(this);
    oNumeri->setObjectName(QStringLiteral("oNumeri"));
    lblNumSel = new QLabel(this);
    lblNumSel->setObjectName(QStringLiteral("lblNumSel"));
    lblNumDesel = new QLabel(this);
    lblNumDesel->setObjectName(QStringLiteral("lblNumDesel"));
    lblNumDis = new QLabel(this);
    lblNumDis->setObjectName(QStringLiteral("lblNumDis"));
    cmdAzzera = new CustButton(this);
    cmdAzzera->setObjectName(QStringLiteral("cmdAzzera"));
    cmdAzzera->SetCaption(QStringLiteral("Azzera"));
    connect(cmdAzzera, &CustButton::Action, this, &contCreaSistema::cmdAzzera_Action);
    cmdEseguiAlgoritmo = new CustButton(this);
    cmdEseguiAlgoritmo->setObjectName(QStringLiteral("cmdEseguiAlgoritmo"));
    cmdEseguiAlgoritmo->SetCaption(QStringLiteral("Esegui"));
    cboAlgoritmi = new QComboBox(this);
    cboAlgoritmi->setObjectName(QStringLiteral("cboAlgoritmi"));
    AggiornaLabel();
}

void contCreaSistema::AggiornaLabel()
{
    oNumeri->GetNumeriStats();
    lblNumSel->setText(QStringLiteral("Numeri selezionati: ") + QString::number(oNumeri->TotNumSelezionati));
    lblNumDesel->setText(QStringLiteral("Numeri liberi: ") + QString::number(oNumeri->TotNumNonSelezionati));
    lblNumDis->setText(QStringLiteral("Numeri disabilitati: ") + QString::number(oNumeri->TotNumDisabilitati));
}

bool contCreaSistema::ImportaNumeri(const QList<qint64>& numeri)
{
    if (m_elaborazioneInCorso) {
        mFunz::ShowDialog(QStringLiteral("Elaborazione in corso"),
                          QStringLiteral("I numeri non sono stati importati."),
                          QStringLiteral("Attendi la fine dell'elaborazione del sistema, poi importa di nuovo i numeri."),
                          false);
        return false;
    }
    for (const qint64 n : numeri) {
        if (n >= 1 && n <= 55)
            oNumeri->SelezionaNumero(n);
    }
    AggiornaLabel();
    bSistemaDaRiElaborare = true;
    return true;
}

void contCreaSistema::cmdAzzera_Action()
{
    bSistemaDaRiElaborare = true;
    for (qint64 n = 1; n <= 55; ++n)
        oNumeri->DeselezionaNumero(n);
    AggiornaLabel();
}
