/*
 * Holds the process-wide presenter for message dialogs, with a silent fallback that writes each
 * dialog to the debug log and answers no. current looks up the installed presenter on every call,
 * so installing or clearing one takes effect at once. Presenters are neither owned nor deleted
 * here.
 */
#include "common/message_dialogs.h"

#include "common/debug_log.h"

namespace {

class SilentDialogs final : public MessageDialogs {
public:
    bool showDialog(const QString& title, const QString& message, const QString& explanation,
                    bool /*question*/) override
    {
        DebugLog::Write(QStringLiteral("MessageDialogs - ") + title + QStringLiteral(" - ") + message +
                        QStringLiteral(" - ") + explanation);
        // Always false, so any question asked before a presenter is installed counts as declined.
        return false;
    }

    bool showQuestionYesNo(const QString& title, const QString& message,
                           const QString& explanation) override
    {
        return showDialog(title, message, explanation, true);
    }
};

SilentDialogs& silentDialogs()
{
    static SilentDialogs dialogs;
    return dialogs;
}

// Returns a reference to the static pointer, so install can overwrite it in place.
MessageDialogs*& installed()
{
    static MessageDialogs* presenter = nullptr;
    return presenter;
}

}  // namespace

MessageDialogs& MessageDialogs::current()
{
    MessageDialogs* presenter = installed();
    return presenter ? *presenter : silentDialogs();
}

MessageDialogs* MessageDialogs::install(MessageDialogs* presenter)
{
    // Handing back the previous presenter lets a test reinstall it when done.
    MessageDialogs* previous = installed();
    installed() = presenter;
    return previous;
}
