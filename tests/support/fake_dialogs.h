#pragma once

#include "common/message_dialogs.h"

#include <QList>
#include <QString>

// Answers every message dialog without a window and records what was asked. Installed
// while it lives.
class FakeDialogs final : public MessageDialogs {
public:
    struct Call {
        QString title;
        QString message;
        QString explanation;
        bool question = false;
        bool yesNo = false;
    };

    explicit FakeDialogs(bool answer = false) : answer(answer) { m_previous = install(this); }
    ~FakeDialogs() override { install(m_previous); }
    FakeDialogs(const FakeDialogs&) = delete;
    FakeDialogs& operator=(const FakeDialogs&) = delete;

    bool showDialog(const QString& title, const QString& message, const QString& explanation,
                    bool question) override
    {
        calls.append({title, message, explanation, question, false});
        return answer;
    }

    bool showQuestionYesNo(const QString& title, const QString& message,
                           const QString& explanation) override
    {
        calls.append({title, message, explanation, true, true});
        return answer;
    }

    // What the next dialogs answer: true for the confirming button.
    bool answer;
    QList<Call> calls;

private:
    MessageDialogs* m_previous = nullptr;
};
