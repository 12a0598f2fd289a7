#pragma once

class QWidget;
class contAlgoritmi;
class contCreaSistema;
class contImpStampante;
class contMatrici;
class contSistemiSalvati;
class contStorico;

// The main window as its pages see it: the window their dialogs open within, the other
// pages, and the tab buttons that bring a page to the front. The main window implements it
// and becomes each page's ParentWindow when the page opens.
class PageHost {
public:
    // The pages in the order of the page panel.
    enum class Pagina { Storico, CreaSistema, SistemiSalvati, Algoritmi, ImpStampa, Matrici };

    virtual ~PageHost() = default;

    virtual QWidget* HostWindow() = 0;
    virtual contStorico* PaginaStorico() = 0;
    virtual contCreaSistema* PaginaCreaSistema() = 0;
    virtual contSistemiSalvati* PaginaSistemiSalvati() = 0;
    virtual contAlgoritmi* PaginaAlgoritmi() = 0;
    virtual contImpStampante* PaginaImpStampa() = 0;
    virtual contMatrici* PaginaMatrici() = 0;

    // Pushes the page's tab button, as a click on it would.
    virtual void PushTab(Pagina pagina) = 0;
};
