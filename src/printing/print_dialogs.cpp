#include "printing/print_dialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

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
    PrintDialogs* previous = installed();
    installed() = dialogs;
    return previous;
}
