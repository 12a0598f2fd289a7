/*
 * Routes each edit command to the text field that holds application focus. onFocusedField tries a
 * line edit, then a rich text edit, then a plain text edit, and calls the matching lambda; with
 * any other focus nothing runs. The text-edit lambdas are generic, so one body serves both
 * QTextEdit and QPlainTextEdit.
 */
#include "app/edit_commands.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Runs the command on the focused line edit, text edit or plain text edit.
template <typename LineEditCommand, typename TextEditCommand>
void onFocusedField(LineEditCommand onLine, TextEditCommand onText)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        onLine(line);
    else if (auto* text = qobject_cast<QTextEdit*>(focus))
        onText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        onText(plain);
}

}  // namespace

namespace EditCommands {

void Undo()
{
    onFocusedField([](QLineEdit* field) { field->undo(); }, [](auto* field) { field->undo(); });
}

void Cut()
{
    onFocusedField([](QLineEdit* field) { field->cut(); }, [](auto* field) { field->cut(); });
}

void Copy()
{
    onFocusedField([](QLineEdit* field) { field->copy(); }, [](auto* field) { field->copy(); });
}

void Paste()
{
    onFocusedField([](QLineEdit* field) { field->paste(); }, [](auto* field) { field->paste(); });
}

void Delete()
{
    onFocusedField([](QLineEdit* field) { field->del(); },
                   [](auto* field) {
                       // The selection is removed through a copy of the cursor, which is then set
                       // back so that the field's cursor lands where the text was.
                       QTextCursor cursor = field->textCursor();
                       cursor.removeSelectedText();
                       field->setTextCursor(cursor);
                   });
}

void SelectAll()
{
    onFocusedField([](QLineEdit* field) { field->selectAll(); }, [](auto* field) { field->selectAll(); });
}

}  // namespace EditCommands
