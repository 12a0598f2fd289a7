/*
 * Drives ClsHttp against a local HTTP server and watches its three outcome signals through spies.
 * The tests check that a finished request reports exactly one outcome, that sData and the debug
 * log change only on success, and that time-outs, aborts and replaced requests report as expected.
 */
#include "local_http_server.h"
#include "sync/cls_http.h"

#include "common/debug_log.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Waits until the wrapper has reported an outcome (or the wait runs out).
bool waitForOutcome(QSignalSpy& content, QSignalSpy& empty, QSignalSpy& error, int ms = 5000)
{
    // Waiting on one spy runs the event loop, so a signal caught by either of the other spies also
    // ends the wait within 20 ms.
    for (int waited = 0; waited < ms && content.isEmpty() && empty.isEmpty() && error.isEmpty(); waited += 20)
        content.wait(20);
    return !content.isEmpty() || !empty.isEmpty() || !error.isEmpty();
}

// The spies connect when the fixture is built, before any call, so no outcome can be missed.
struct Fixture {
    LocalHttpServer server;
    ClsHttp http;
    QSignalSpy content{&http, &ClsHttp::ContentReceived};
    QSignalSpy empty{&http, &ClsHttp::EmptyReplyReceived};
    QSignalSpy error{&http, &ClsHttp::ErrorReceived};

    void call(const QString& path) { http.CallHTTP(server.BaseUrl() + path, QStringLiteral("GET")); }
    bool wait(int ms = 5000) { return waitForOutcome(content, empty, error, ms); }
};

}  // namespace

TEST(ClsHttp, TrimmedBodyLandsInDataAndEvent)
{
    Fixture f;
    // The blank lines and spaces around the body must be trimmed before it is reported and stored.
    f.server.Serve(QStringLiteral("/a"), {200, "\r\n\n  <html>page</html>\n\n", 0, false});
    DebugLogCapture log;
    f.call(QStringLiteral("/a"));
    ASSERT_TRUE(f.wait());
    ASSERT_EQ(f.content.size(), 1);
    EXPECT_EQ(f.content[0][0].toString(), QStringLiteral("<html>page</html>"));
    EXPECT_EQ(f.http.sData(), QStringLiteral("<html>page</html>"));
    EXPECT_EQ(f.http.LastURL(), f.server.BaseUrl() + QStringLiteral("/a"));
    EXPECT_FALSE(f.http.IsBusy());
    // The log must hold exactly these three lines, in this order.
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("ClsHttp.CallHTTP - ") + f.http.LastURL(),
                                        QStringLiteral("ClsHttp.zContentReceivedMac - INI"),
                                        QStringLiteral("ClsHttp.zContentReceivedMac - END")}));
}

TEST(ClsHttp, FailuresLeaveDataUntouched)
{
    const QByteArray chunk(16384, 'x');
    struct Case {
        const char* name;
        LocalHttpServer::Answer answer;
        qint64 timeOut;
        bool expectEmpty;
        qint64 number;  // the error number; 0: any
    };
    const Case cases[] = {
        {"error status with a body", {404, "<html>not here</html>", 0, false}, 5, false, 0},
        {"server error", {500, "oops", 0, false}, 5, false, 0},
        {"dropped connection", {200, "", 0, true}, 5, false, 0},
        {"time-out", {200, "late", 3000, false}, 1, false, ClsHttp::kTimeOutError},
        {"blank body", {200, "  \r\n \n ", 0, false}, 5, true, 0},
        {"no body", {200, "", 0, false}, 5, true, 0},
        {"body without end", {200, chunk, 0, false, false, 0}, 30, false, ClsHttp::kTooLargeError},
        {"time-out while the body keeps coming", {200, "slow", 0, false, false, 20}, 1, false, ClsHttp::kTimeOutError},
    };
    // A new fixture for each case gives a fresh server, a fresh client and empty spies.
    for (const Case& c : cases) {
        Fixture f;
        f.server.Serve(QStringLiteral("/x"), c.answer);
        // Seeded so that any failure that overwrote or cleared the data would show.
        f.http.SetsData(QStringLiteral("before"));
        f.http.SetTimeOutSeconds(c.timeOut);
        // The endless body must hit this 4 MiB limit and report kTooLargeError rather than a
        // time-out.
        f.http.SetMaxBytes(4 * 1024 * 1024);
        f.call(QStringLiteral("/x"));
        // Ten seconds leaves a wide margin over the one-second time-outs.
        ASSERT_TRUE(f.wait(10000)) << c.name;
        EXPECT_TRUE(f.content.isEmpty()) << c.name;
        EXPECT_EQ(f.empty.size(), c.expectEmpty ? 1 : 0) << c.name;
        ASSERT_EQ(f.error.size(), c.expectEmpty ? 0 : 1) << c.name;
        if (c.number != 0) {
            EXPECT_EQ(f.error[0][0].toLongLong(), c.number) << c.name;
        }
        EXPECT_EQ(f.http.sData(), QStringLiteral("before")) << c.name;
        EXPECT_FALSE(f.http.IsBusy()) << c.name;
    }
}

TEST(ClsHttp, TimeOutIsReportedWithItsOwnNumber)
{
    Fixture f;
    f.server.Serve(QStringLiteral("/slow"), {200, "late", 3000, false});
    f.http.SetTimeOutSeconds(1);
    DebugLogCapture log;
    f.call(QStringLiteral("/slow"));
    // The server answers after 3000 ms and the wait below gives up at 2500 ms, so an error there
    // can only come from the one-second limit set before the call.
    f.http.SetTimeOutSeconds(30);  // applies to the next request only
    ASSERT_TRUE(f.wait(2500));
    ASSERT_EQ(f.error.size(), 1);
    EXPECT_EQ(f.error[0][0].toLongLong(), ClsHttp::kTimeOutError);
    EXPECT_TRUE(log.contains(QStringLiteral("ClsHttp.zErrorMac - Err: 5 - ")));
}

TEST(ClsHttp, AbortedRequestReportsNothingAndNextOneWorks)
{
    Fixture f;
    f.server.Serve(QStringLiteral("/slow"), {200, "late", 300, false});
    f.server.Serve(QStringLiteral("/fast"), {200, "fast", 0, false});
    f.call(QStringLiteral("/slow"));
    f.http.Abort();
    // 700 ms is past the 300 ms delay, so a reply that Abort had not stopped would have been
    // reported.
    EXPECT_FALSE(f.wait(700));
    EXPECT_TRUE(f.http.sData().isEmpty());

    f.call(QStringLiteral("/slow"));
    f.call(QStringLiteral("/fast"));  // drops the request still in flight
    ASSERT_TRUE(f.wait());
    // The extra 500 ms outlasts the dropped request's 300 ms delay, so a late report from it would
    // be counted.
    QTest::qWait(500);
    ASSERT_EQ(f.content.size(), 1);
    EXPECT_EQ(f.content[0][0].toString(), QStringLiteral("fast"));
}
