#pragma once

#include "ui/page_container.h"

class PageHost;

// The saved-systems page.
class contSistemiSalvati : public PageContainer {
    Q_OBJECT
public:
    explicit contSistemiSalvati(QWidget* parent = nullptr);

    // The main window, set when the page opens.
    PageHost* ParentWindow = nullptr;
};
