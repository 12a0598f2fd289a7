#pragma once

#include <QMenuBar>

class QAction;

// The program's menu bar: "&File", "&Edit", "&Statistiche" and "&Help". Menus and items carry
// their names as object names, by which the main window binds its commands.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget* parent = nullptr);

    // The item (or the action of the menu) with that name; nullptr when there is none.
    QAction* Item(const QString& name) const;
};
