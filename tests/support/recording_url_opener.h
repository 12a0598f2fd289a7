/*
 * Stands in for the URL opener during a test, keeping each requested address in call order and
 * answering that it was shown.
 */
#pragma once

#include "ui/url_opener.h"

#include <QStringList>

// Records the addresses instead of opening a browser, while it lives.
class RecordingUrlOpener final : public UrlOpener {
public:
    // install hands back the opener it displaces, which the destructor puts back, so nested
    // instances must end in reverse order.
    RecordingUrlOpener() { m_previous = UrlOpener::install(this); }
    ~RecordingUrlOpener() override { UrlOpener::install(m_previous); }
    RecordingUrlOpener(const RecordingUrlOpener&) = delete;
    RecordingUrlOpener& operator=(const RecordingUrlOpener&) = delete;

    bool ShowURL(const QString& address) override
    {
        addresses.append(address);
        return true;
    }

    QStringList addresses;

private:
    UrlOpener* m_previous = nullptr;
};
