#pragma once

#include <QString>

class QWidget;

// The seam through which a page asks the user for a file. Production shows Qt's file
// dialogs; tests install one that answers without a window.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The file chosen in a modal open dialog over parent, or empty when the user cancelled.
    // The filter names the file types as Qt's file dialogs do ("CSV File (*.csv *.txt)").
    virtual QString GetOpenFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    // The file chosen in a modal save dialog over parent that proposes the name, or empty
    // when the user cancelled.
    virtual QString GetSaveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                                    const QString& filter) = 0;

    // The dialogs in use: the ones installed, else Qt's.
    static FileDialogs& current();

    // Installs dialogs (not owned); nullptr restores Qt's. Returns the previous ones.
    static FileDialogs* install(FileDialogs* dialogs);
};
