#pragma once

#include "app/page_container.h"

class wMain;

// The saved-systems page.
class contSistemiSalvati : public PageContainer {
    Q_OBJECT
public:
    explicit contSistemiSalvati(QWidget* parent = nullptr);

    // The main window, set when the page opens.
    wMain* ParentWindow = nullptr;
};
