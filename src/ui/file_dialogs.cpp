/*
 * Backs FileDialogs with Qt's static file dialogs and keeps one process-wide pointer to a
 * replacement. current() answers with the installed dialogs or a single static Qt instance.
 * install swaps the pointer and hands back the old one, so a test can put it back.
 */
#include "ui/file_dialogs.h"

#include <QFileDialog>

namespace {

class QtFileDialogs final : public FileDialogs {
public:
    QString GetOpenFileName(QWidget* parent, const QString& title, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    }

    QString GetSaveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                            const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, title, proposedName, filter);
    }
};

// Function-local static, so the pointer starts as nullptr before any install.
FileDialogs*& installed()
{
    static FileDialogs* dialogs = nullptr;
    return dialogs;
}

}  // namespace

FileDialogs& FileDialogs::current()
{
    static QtFileDialogs qt;
    FileDialogs* dialogs = installed();
    return dialogs ? *dialogs : qt;
}

FileDialogs* FileDialogs::install(FileDialogs* dialogs)
{
    FileDialogs* previous = installed();
    installed() = dialogs;
    return previous;
}
