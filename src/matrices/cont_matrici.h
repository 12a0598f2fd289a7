#pragma once

#include "ui/page_container.h"

class PageHost;

// The matrix systems page.
class contMatrici : public PageContainer {
    Q_OBJECT
public:
    explicit contMatrici(QWidget* parent = nullptr);

    // The main window, set when the page opens.
    PageHost* ParentWindow = nullptr;
};
