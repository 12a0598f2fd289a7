#pragma once

#include "builder/cont_crea_sistema.h"
#include "builder/generation_run.h"
#include "support/fake_dialogs.h"
#include "ui/numbers55.h"
#include "ui/page_host.h"

#include <QObject>
#include <QTest>
#include <QWidget>

// The main window as the builder page sees it: only the window its dialogs open within.
class FakePageHost final : public PageHost
{
public:
    QWidget window;

    QWidget* HostWindow() override { return &window; }
    contStorico* PaginaStorico() override { return nullptr; }
    contCreaSistema* PaginaCreaSistema() override { return nullptr; }
    contSistemiSalvati* PaginaSistemiSalvati() override { return nullptr; }
    contAlgoritmi* PaginaAlgoritmi() override { return nullptr; }
    contImpStampante* PaginaImpStampa() override { return nullptr; }
    contMatrici* PaginaMatrici() override { return nullptr; }
    void PushTab(Pagina) override {}
};

// A builder page opened as the main window opens it: its own opening, then the host's hook
// of Open sets ParentWindow.
struct OpenedBuilderPage {
    FakePageHost host;
    contCreaSistema page{&host.window};

    OpenedBuilderPage()
    {
        host.window.resize(PageContainer::kDesignSize);
        QObject::connect(&page, &PageContainer::Open, [this] { page.ParentWindow = &host; });
        page.OpenPage();
    }
};

// A builder page with picked numbers and the shuffle seeded.
struct PaginaConNumeri : OpenedBuilderPage {
    explicit PaginaConNumeri(const QList<qint64>& numeri, quint64 seme = 9)
    {
        for (const qint64 n : numeri)
            page.oNumeri->SelezionaNumero(n);
        page.AggiornaLabel();
        page.Elaborazione()->SetFonteCasuale(FonteCasualeConSeme(seme));
    }

    // Waits for the end or stop message of the run under way.
    bool AttendiFine(const FakeDialogs& dialogs)
    {
        const qsizetype prima = dialogs.calls.size();
        return QTest::qWaitFor([&] { return dialogs.calls.size() > prima || !page.ElaborazioneInCorso(); }, 60000)
               && !page.ElaborazioneInCorso();
    }
};
