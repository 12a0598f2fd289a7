#pragma once

#include "ui/page_container.h"

// The printer calibration page.
class contImpStampante : public PageContainer {
    Q_OBJECT
public:
    explicit contImpStampante(QWidget* parent = nullptr);

    // Sets its own background when it opens.
    void OpenPage() override;
};
