#pragma once

#include "app/page_container.h"

class wMain;

// The matrix systems page.
class contMatrici : public PageContainer {
    Q_OBJECT
public:
    explicit contMatrici(QWidget* parent = nullptr);

    // The main window, set when the page opens.
    wMain* ParentWindow = nullptr;
};
