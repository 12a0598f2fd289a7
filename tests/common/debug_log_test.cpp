/*
 * Tests where DebugLog lines go. A sink function receives them, and a DebugLogCapture takes them
 * over for its scope. Qt's message handler sees them only while the quintaroll.debug category is
 * on.
 */
#include "common/debug_log.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

TEST(DebugLog, CaptureCollectsLinesAndRestoresPreviousSink)
{
    QStringList outer;
    // Lines written while the capture lives go only to it. After it is destroyed, the earlier sink
    // gets them again, so outer holds just 'after'.
    DebugLog::SetSink([&outer](const QString& line) { outer.append(line); });
    {
        DebugLogCapture capture;
        DebugLog::Write(QStringLiteral("ClsHttp.CallHTTP - http://127.0.0.1/"));
        EXPECT_TRUE(capture.contains(QStringLiteral("ClsHttp.CallHTTP - ")));
        EXPECT_EQ(capture.lines().size(), 1);
    }
    DebugLog::Write(QStringLiteral("after"));
    DebugLog::SetSink({});
    EXPECT_EQ(outer, QStringList{QStringLiteral("after")});
}

namespace {

QStringList* g_messages = nullptr;

void collectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // Appends only while the test has g_messages pointing at its list.
    if (g_messages)
        g_messages->append(message);
}

}  // namespace

TEST(DebugLog, StaysQuietUntilItsCategoryIsTurnedOn)
{
    QStringList messages;
    g_messages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    DebugLog::Write(QStringLiteral("quiet line"));
    qWarning("a warning");
    QLoggingCategory::setFilterRules(QStringLiteral("quintaroll.debug=true"));
    DebugLog::Write(QStringLiteral("traced line"));
    QLoggingCategory::setFilterRules(QString());
    DebugLog::Write(QStringLiteral("quiet line"));
    DebugLog::TurnOn();
    DebugLog::Write(QStringLiteral("turned on"));
    // Clearing the filter rules turns the category off again even after TurnOn, so 'quiet again'
    // is not seen.
    QLoggingCategory::setFilterRules(QString());
    DebugLog::Write(QStringLiteral("quiet again"));
    qInstallMessageHandler(previous);
    g_messages = nullptr;

    EXPECT_EQ(messages, (QStringList{QStringLiteral("a warning"), QStringLiteral("traced line"), QStringLiteral("turned on")}));
}
