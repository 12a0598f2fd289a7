#pragma once

class QPrinter;
class QWidget;

// The seam through which a print shows its page-setup and print dialogs. Production shows
// Qt's dialogs; tests install one that answers without a window and prints to a file.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    // The page-setup dialog for the printer, modal over `owner` (none: application-modal);
    // false when the user cancelled it.
    virtual bool PageSetup(QPrinter& printer, QWidget* owner) = 0;
    // The print dialog that opens the job on the printer; false when the user cancelled it.
    virtual bool Print(QPrinter& printer, QWidget* owner) = 0;

    // The dialogs in use: the ones installed, else Qt's.
    static PrintDialogs& current();

    // Installs dialogs (not owned); nullptr restores Qt's. Returns the previous ones.
    static PrintDialogs* install(PrintDialogs* dialogs);
};

// The page-setup dialog and then the print dialog of a new print on `printer`; false when
// either was cancelled. The page layout accepted in page setup is the job's: Qt's print
// dialog can replace it (a custom paper size comes back as Letter), so it is set again once
// the print dialog has been accepted.
bool ConfermaStampa(QPrinter& printer, QWidget* pageSetupOwner, QWidget* printOwner);
