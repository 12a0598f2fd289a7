#pragma once

#include "ui/file_dialogs.h"

#include <QList>
#include <QString>

// Answers every file dialog with a preset file, without a window, and records what was
// asked. Installed while it lives.
class FakeFileDialogs final : public FileDialogs {
public:
    struct Call {
        QString title;
        QString filter;
        QString proposedName;  // of a save dialog
    };

    explicit FakeFileDialogs(QString answer = QString()) : answer(std::move(answer)) { m_previous = install(this); }
    ~FakeFileDialogs() override { install(m_previous); }
    FakeFileDialogs(const FakeFileDialogs&) = delete;
    FakeFileDialogs& operator=(const FakeFileDialogs&) = delete;

    QString GetOpenFileName(QWidget*, const QString& title, const QString& filter) override
    {
        calls.append({title, filter, QString()});
        return answer;
    }

    QString GetSaveFileName(QWidget*, const QString& title, const QString& proposedName,
                            const QString& filter) override
    {
        calls.append({title, filter, proposedName});
        return answer;
    }

    // The file the next dialogs choose; empty for a cancel.
    QString answer;
    QList<Call> calls;

private:
    FileDialogs* m_previous = nullptr;
};
