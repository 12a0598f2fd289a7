#pragma once

#include <QString>

// The seam through which any code shows a message dialog. The GUI installs a
// presenter that shows Qt message boxes; tests install one that answers without a window.
class MessageDialogs {
public:
    virtual ~MessageDialogs() = default;

    // A message with its explanation. With the question flag the dialog's only button is
    // the confirming one ("Yes"); the result is true when the user confirmed.
    virtual bool showDialog(const QString& title, const QString& message,
                            const QString& explanation, bool question) = 0;

    // A yes/no question; true when the user answered yes.
    virtual bool showQuestionYesNo(const QString& title, const QString& message,
                                   const QString& explanation) = 0;

    // The presenter in use. Before one is installed, a silent one logs each dialog
    // and answers no.
    static MessageDialogs& current();

    // Installs a presenter (not owned); nullptr restores the silent one. Returns the previous one.
    static MessageDialogs* install(MessageDialogs* presenter);
};
