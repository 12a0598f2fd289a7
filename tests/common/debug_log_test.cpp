#include "common/debug_log.h"

#include <gtest/gtest.h>

TEST(DebugLog, CaptureCollectsLinesAndRestoresPreviousSink)
{
    QStringList outer;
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
