#pragma once

#include "ui/name_dialog.h"

// Asks for the name of an algorithm.
class wNomeAlgoritmo : public NameDialog {
    Q_OBJECT
public:
    explicit wNomeAlgoritmo(QWidget* parent = nullptr);

    // The saved name: trimmed, at most 255 characters, possibly empty; empty after a cancel.
    const QString& NomeAlgoritmo() const { return SavedName(); }
    void SalvaAlgoritmo() { Salva(); }
};
