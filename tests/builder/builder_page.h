#pragma once

#include "builder/cont_crea_sistema.h"
#include "ui/page_host.h"

#include <QObject>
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
