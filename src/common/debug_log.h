#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <functional>

// The category of the debug log, "quintaroll": its debug messages are off unless turned
// on, as with QT_LOGGING_RULES="quintaroll.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcQuintaroll)

// The developers' debug log. Lines go to Qt's debug output in the category lcQuintaroll
// unless a sink is installed; tests install one to read what was written. No line of it
// reaches the user.
namespace DebugLog {

using Sink = std::function<void(const QString&)>;

void Write(const QString& line);

// Replaces the sink; an empty sink restores Qt's debug output. Returns the previous sink.
Sink SetSink(Sink sink);

// Turns the category's debug messages on, as the logging rule "quintaroll.debug=true" does.
void TurnOn();

}  // namespace DebugLog

// Collects every debug line written while it lives (for tests).
class DebugLogCapture {
public:
    DebugLogCapture();
    ~DebugLogCapture();
    DebugLogCapture(const DebugLogCapture&) = delete;
    DebugLogCapture& operator=(const DebugLogCapture&) = delete;

    const QStringList& lines() const { return m_lines; }
    bool contains(const QString& fragment) const;
    void clear() { m_lines.clear(); }

private:
    QStringList m_lines;
    DebugLog::Sink m_previous;
};
