#pragma once

#include "ui/name_dialog.h"

// Asks for the name of a saved system.
class wNomeSistema : public NameDialog {
    Q_OBJECT
public:
    explicit wNomeSistema(QWidget* parent = nullptr);

    // The saved name: trimmed, at most 255 characters, possibly empty; empty after a cancel.
    const QString& NomeSistema() const { return SavedName(); }
    void SalvaSistema() { Salva(); }
};
