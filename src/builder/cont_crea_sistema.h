#pragma once

#include "app/page_container.h"

class wMain;

// The system builder page.
class contCreaSistema : public PageContainer {
    Q_OBJECT
public:
    explicit contCreaSistema(QWidget* parent = nullptr);

    // The main window, set when the page opens.
    wMain* ParentWindow = nullptr;
};
