#pragma once

#include "app/page_container.h"

class wMain;

// The draw archive page.
class contStorico : public PageContainer {
    Q_OBJECT
public:
    explicit contStorico(QWidget* parent = nullptr);

    // The main window, set when the page opens.
    wMain* ParentWindow = nullptr;
};
