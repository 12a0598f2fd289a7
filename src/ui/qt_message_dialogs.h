#pragma once

#include "common/message_dialogs.h"

#include <memory>

class QMessageBox;

// The message dialogs shown as Qt message boxes, application-modal.
class QtMessageDialogs final : public MessageDialogs {
public:
    // True when the confirming button closed the dialog.
    bool showDialog(const QString& title, const QString& message, const QString& explanation,
                    bool question) override;
    // True only for the confirming button; "No", Escape and the close control give false.
    bool showQuestionYesNo(const QString& title, const QString& message,
                           const QString& explanation) override;

    // The boxes as they are shown, built but not yet run.
    static std::unique_ptr<QMessageBox> BuildDialog(const QString& title, const QString& message,
                                                    const QString& explanation, bool question);
    static std::unique_ptr<QMessageBox> BuildQuestionYesNo(const QString& title, const QString& message,
                                                           const QString& explanation);
};

// Makes the Qt message boxes the presenter of every message dialog; called once at start.
void InstallMessageDialogs();
