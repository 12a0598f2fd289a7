#pragma once

#include "common/message_dialogs.h"

#include <QList>
#include <QString>
#include <functional>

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
        return said({title, message, explanation, question, false});
    }

    bool showQuestionYesNo(const QString& title, const QString& message,
                           const QString& explanation) override
    {
        return said({title, message, explanation, true, true});
    }

    // What the next dialogs answer: true for the confirming button.
    bool answer;
    QList<Call> calls;
    // Run while each dialog would be on screen, to look at the program's state then.
    std::function<void(const Call&)> whileShown;

private:
    bool said(const Call& call)
    {
        calls.append(call);
        if (whileShown)
            whileShown(call);
        return answer;
    }

    MessageDialogs* m_previous = nullptr;
};
