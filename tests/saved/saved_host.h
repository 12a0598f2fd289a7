/*
 * Stands in for the main window when testing the builder and saved-systems pages. It owns a bare
 * window and a builder page, and it hands out the saved page the test assigns. Every other page it
 * reports is null. Tabs pushed to it are only recorded.
 */
#pragma once

#include "builder/cont_crea_sistema.h"
#include "saved/cont_sistemi_salvati.h"
#include "ui/page_host.h"

#include <QList>
#include <QWidget>

// The main window as the two pages see it: the builder beside the saved-systems page.
struct Host final : PageHost {
    QWidget window;
    contCreaSistema builder;
    contSistemiSalvati* saved = nullptr;
    // The pages pushed, in the order they arrived.
    QList<Pagina> pushed;

    Host()
    {
        // The host is set on the builder before the page is opened.
        builder.ParentWindow = this;
        builder.OpenPage();
    }
    QWidget* HostWindow() override { return &window; }
    contStorico* PaginaStorico() override { return nullptr; }
    contCreaSistema* PaginaCreaSistema() override { return &builder; }
    contSistemiSalvati* PaginaSistemiSalvati() override { return saved; }
    contAlgoritmi* PaginaAlgoritmi() override { return nullptr; }
    contImpStampante* PaginaImpStampa() override { return nullptr; }
    contMatrici* PaginaMatrici() override { return nullptr; }
    void PushTab(Pagina pagina) override { pushed.append(pagina); }
};
