#pragma once

#include "app/page_container.h"

class wMain;

// The algorithm editor page.
class contAlgoritmi : public PageContainer {
    Q_OBJECT
public:
    explicit contAlgoritmi(QWidget* parent = nullptr);

    // The main window, set when the page opens.
    wMain* ParentWindow = nullptr;
};
