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

    // Reloads the list of saved systems and selects the system with the key given (0: none).
    void RefreshData(qint64 key);
};
