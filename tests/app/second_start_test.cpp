#include "support/temp_folder.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// What a start may take under the sanitizers on a busy machine; only a broken start waits this long.
constexpr int kStartWaitMs = 60000;

// Reads the process's output until it holds the line.
bool WaitForLine(QProcess& process, QByteArray& output, const QByteArray& line)
{
    const QDeadlineTimer deadline(kStartWaitMs);
    while (!output.contains(line)) {
        if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        output += process.readAll();
    }
    return true;
}

}  // namespace

// The program itself, started twice on one fresh data folder: the second start asks the first
// copy to come to the front and ends, and the first copy runs on.
TEST(SecondStart, EndsAndBringsTheRunningCopyToTheFront)
{
    TempFolder user;
    TempFolder runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quintaroll.debug=true"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), user.file(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), user.file(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const QString program = qEnvironmentVariable("QUINTAROLL_BIN_DIR") + QStringLiteral("/quintaroll");

    QProcess first;
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(program);
    ASSERT_TRUE(first.waitForStarted()) << program.toStdString();
    QByteArray firstOutput;
    ASSERT_TRUE(WaitForLine(first, firstOutput, "##### COPIA FILES END #####")) << firstOutput.toStdString();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(program);
    const bool secondEnded = second.waitForFinished(kStartWaitMs);
    const QByteArray secondOutput = second.readAll();
    EXPECT_TRUE(secondEnded) << secondOutput.toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << secondOutput.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(WaitForLine(first, firstOutput, "Avvio successivo: finestra portata in primo piano"))
        << firstOutput.toStdString();

    for (QProcess* process : {&first, &second}) {
        process->kill();
        process->waitForFinished();
    }
}
