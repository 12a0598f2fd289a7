/*
 * Sends debug lines either to an installed sink or to Qt's logging under lcQuintaroll, and lets
 * tests swap the sink to capture them. The sink and its mutex are function statics, so they exist
 * on first use whatever the order of static initialisation. DebugLogCapture installs itself when
 * constructed and puts the previous sink back when destroyed, so captures nest.
 */
#include "common/debug_log.h"

#include <QDebug>
#include <QMutex>

// QtInfoMsg as the default threshold keeps the category's debug messages off until a filter rule
// enables them.
Q_LOGGING_CATEGORY(lcQuintaroll, "quintaroll", QtInfoMsg)

namespace {

QMutex& sinkMutex()
{
    static QMutex mutex;
    return mutex;
}

DebugLog::Sink& currentSink()
{
    static DebugLog::Sink sink;
    return sink;
}

}  // namespace

namespace DebugLog {

void Write(const QString& line)
{
    // The lock is held while the sink runs. A sink must not call Write or SetSink itself, because
    // this QMutex is not recursive.
    QMutexLocker lock(&sinkMutex());
    if (currentSink())
        currentSink()(line);
    else
        qCDebug(lcQuintaroll).noquote() << line;
}

Sink SetSink(Sink sink)
{
    QMutexLocker lock(&sinkMutex());
    // The old sink is moved out before the new one is moved in, so the caller gets it back intact.
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void TurnOn() { QLoggingCategory::setFilterRules(QStringLiteral("quintaroll.debug=true")); }

}  // namespace DebugLog

DebugLogCapture::DebugLogCapture()
{
    // The lambda holds this, so the capture must stay alive while installed; its destructor
    // restores m_previous.
    m_previous = DebugLog::SetSink([this](const QString& line) { m_lines.append(line); });
}

DebugLogCapture::~DebugLogCapture() { DebugLog::SetSink(std::move(m_previous)); }

bool DebugLogCapture::contains(const QString& fragment) const
{
    for (const QString& line : m_lines) {
        if (line.contains(fragment))
            return true;
    }
    return false;
}
