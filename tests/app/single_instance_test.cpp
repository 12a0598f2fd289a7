#include "app/single_instance.h"
#include "app/single_instance_lock.h"
#include "support/environment_scope.h"
#include "support/fake_dialogs.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every start here finds the user's runtime folder in a temporary folder of its own (mode 0700).
class SingleInstanceStart : public testing::Test {
protected:
    TempFolder user;
    TempFolder runtime;
    EnvironmentScope runtimeFolder{"XDG_RUNTIME_DIR", runtime.path()};
    QString folder = user.file(QStringLiteral("data"));
};

enum class Access {
    Private,        // this user's, mode 0700
    WorldWritable,  // this user's, mode 0777
    Others,         // another user's, mode 0700: only root can give a folder away
};

bool MakeFolder(const QString& path, Access access)
{
    const QByteArray name = QFile::encodeName(path);
    if (!QDir().mkpath(path) || chmod(name.constData(), access == Access::WorldWritable ? 0777 : 0700) != 0)
        return false;
    const passwd* nobody = getpwnam("nobody");
    return access != Access::Others || (nobody && chown(name.constData(), nobody->pw_uid, gid_t(-1)) == 0);
}

bool IsSocket(const QString& path)
{
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

TEST_F(SingleInstanceStart, ALaterStartBringsTheRunningCopyToTheFrontAndEnds)
{
    const QString otherFolder = user.file(QStringLiteral("other"));
    QDir().mkpath(folder);
    // What a killed copy leaves where the server listens.
    QFile leftOver(SingleInstance::ServerName(folder));
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();

    FakeDialogs dialogs;
    SingleInstance first(folder);
    ASSERT_TRUE(first.Claim());
    EXPECT_EQ(first.ListeningOn(), leftOver.fileName());
    SingleInstance onOtherFolder(otherFolder);
    ASSERT_TRUE(onOtherFolder.Claim());
    EXPECT_NE(SingleInstance::ServerName(folder), SingleInstance::ServerName(otherFolder));

    QWidget window;
    window.showMinimized();
    QObject::connect(&first, &SingleInstance::ActivationRequested, &window, [&window] { BringToFront(window); });
    QSignalSpy requests(&first, &SingleInstance::ActivationRequested);
    QSignalSpy otherRequests(&onOtherFolder, &SingleInstance::ActivationRequested);

    SingleInstance second(folder);
    EXPECT_FALSE(second.Claim());
    ASSERT_TRUE(requests.wait());
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(otherRequests.count(), 0);
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

// The running copy listens in the user's runtime folder, or in the data folder, whichever is a
// folder where no other user can make a file first; with neither it listens nowhere and runs.
TEST_F(SingleInstanceStart, TheServerLiesInAFolderOnlyTheUserCanWrite)
{
    enum class Place { Runtime, Data, None };
    const struct {
        const char* name;
        Access runtime;
        Access data;
        Place place;
    } cases[] = {
        {"private runtime folder", Access::Private, Access::Private, Place::Runtime},
        {"world-writable runtime folder", Access::WorldWritable, Access::Private, Place::Data},
        {"runtime folder of another user", Access::Others, Access::Private, Place::Data},
        {"world-writable data folder too", Access::WorldWritable, Access::WorldWritable, Place::None},
        {"data folder of another user too", Access::WorldWritable, Access::Others, Place::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.runtime == Access::Others || c.data == Access::Others) && geteuid() != 0)
            continue;
        TempFolder place;
        const QString runtimeFolder = place.file(QStringLiteral("runtime"));
        const QString dataFolder = place.file(QStringLiteral("data"));
        ASSERT_TRUE(MakeFolder(runtimeFolder, c.runtime));
        ASSERT_TRUE(MakeFolder(dataFolder, c.data));
        // Where Qt turns when the runtime folder will not do: runtime-<user> in the temporary
        // folder, world-writable here.
        const QString temporary = place.file(QStringLiteral("tmp"));
        const QString userName = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
        ASSERT_TRUE(MakeFolder(temporary + QStringLiteral("/runtime-") + userName, Access::WorldWritable));
        EnvironmentScope runtimeScope("XDG_RUNTIME_DIR", runtimeFolder);
        EnvironmentScope temporaryScope("TMPDIR", temporary);

        FakeDialogs dialogs;
        SingleInstance first(dataFolder);
        ASSERT_TRUE(first.Claim());
        EXPECT_TRUE(dialogs.calls.isEmpty());
        EXPECT_EQ(first.ListeningOn(), SingleInstance::ServerName(dataFolder));
        if (c.place == Place::None) {
            EXPECT_EQ(first.ListeningOn(), QString());
            continue;
        }
        const QFileInfo server(first.ListeningOn());
        EXPECT_EQ(server.path(), QFileInfo(c.place == Place::Runtime ? runtimeFolder : dataFolder).canonicalFilePath());
        EXPECT_TRUE(IsSocket(server.filePath()));
        const QFileInfo serverFolder(server.path());
        EXPECT_EQ(serverFolder.ownerId(), geteuid());
        EXPECT_FALSE(serverFolder.permissions().testAnyFlags(QFileDevice::WriteGroup | QFileDevice::WriteOther));

        QSignalSpy requests(&first, &SingleInstance::ActivationRequested);
        SingleInstance second(dataFolder);
        EXPECT_FALSE(second.Claim());
        EXPECT_TRUE(requests.wait());
        EXPECT_TRUE(dialogs.calls.isEmpty());
    }
}

// A copy that has just taken the lock listens a moment later, or ends and gives the lock back:
// a later start meanwhile keeps trying, and says nothing.
TEST_F(SingleInstanceStart, ALaterStartWaitsForTheHolderToListenOrEnd)
{
    for (const bool holderListens : {true, false}) {
        SCOPED_TRACE(holderListens ? "the holder listens" : "the holder ends");
        auto holder = std::make_unique<SingleInstanceLock>(folder);
        ASSERT_EQ(holder->Take(), SingleInstanceLock::Result::Held);
        std::atomic<bool> reached = false;
        const std::unique_ptr<QThread> later(QThread::create([&] {
            QThread::msleep(300);
            if (!holderListens) {
                holder.reset();
                return;
            }
            QLocalServer server;
            if (server.listen(SingleInstance::ServerName(folder)))
                reached = server.waitForNewConnection(10000);
        }));
        later->start();

        FakeDialogs dialogs;
        SingleInstance second(folder);
        EXPECT_EQ(second.Claim(), !holderListens);
        ASSERT_TRUE(later->wait());
        EXPECT_EQ(reached, holderListens);
        EXPECT_TRUE(dialogs.calls.isEmpty());
        EXPECT_EQ(second.ListeningOn().isEmpty(), holderListens);
        holder.reset();
    }
}

TEST_F(SingleInstanceStart, ALaterStartThatCannotReachTheRunningCopySaysItIsOpen)
{
    // A copy that holds the folder and does not listen.
    SingleInstanceLock running(folder);
    ASSERT_EQ(running.Take(), SingleInstanceLock::Result::Held);

    FakeDialogs dialogs;
    SingleInstance second(folder);
    EXPECT_FALSE(second.Claim());
    ASSERT_EQ(dialogs.calls.size(), 1);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("Quintaroll"));
    EXPECT_EQ(dialogs.calls[0].message, QStringLiteral("Quintaroll è già aperto."));
}
