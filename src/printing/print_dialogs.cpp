/*
 * Chooses which page-setup and print dialogs a print shows and runs them in order for
 * ConfermaStampa. Qt's dialogs are the fallback; installed ones take their place until
 * install(nullptr).
 */
#include "printing/print_dialogs.h"

#include "common/debug_log.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

class QtPrintDialogs final : public PrintDialogs {
public:
    bool PageSetup(QPrinter& printer, QWidget* owner) override
    {
        QPageSetupDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    }

    bool Print(QPrinter& printer, QWidget* owner) override
    {
        QPrintDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    }
};

PrintDialogs*& installed()
{
    // Function-local, so it is empty before any install call.
    static PrintDialogs* dialogs = nullptr;
    return dialogs;
}

}  // namespace

PrintDialogs& PrintDialogs::current()
{
    static QtPrintDialogs qt;
    PrintDialogs* dialogs = installed();
    return dialogs ? *dialogs : qt;
}

PrintDialogs* PrintDialogs::install(PrintDialogs* dialogs)
{
    // Returning the previous dialogs lets a caller put them back.
    PrintDialogs* previous = installed();
    installed() = dialogs;
    return previous;
}

bool ConfermaStampa(QPrinter& printer, QWidget* pageSetupOwner, QWidget* printOwner)
{
    PrintDialogs& dialogs = PrintDialogs::current();
    if (!dialogs.PageSetup(printer, pageSetupOwner))
        return false;
    // Kept between the dialogs because the print dialog may change the layout.
    const QPageLayout accepted = printer.pageLayout();
    if (!dialogs.Print(printer, printOwner))
        return false;
    // A refused layout is only logged; the print goes on with the printer's own layout.
    if (!printer.setPageLayout(accepted))
        DebugLog::Write(QStringLiteral("ConfermaStampa - la stampante non accetta il formato ") + accepted.pageSize().name());
    return true;
}
