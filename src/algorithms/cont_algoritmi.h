#pragma once

#include "ui/page_container.h"

class PageHost;

// The algorithm editor page.
class contAlgoritmi : public PageContainer {
    Q_OBJECT
public:
    explicit contAlgoritmi(QWidget* parent = nullptr);

    // The main window, set when the page opens.
    PageHost* ParentWindow = nullptr;
};
