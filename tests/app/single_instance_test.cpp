#include "app/single_instance.h"
#include "app/single_instance_lock.h"
#include "common/debug_log.h"
#include "support/environment_scope.h"
#include "support/fake_dialogs.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <grp.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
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
    Others,         // another user's: nobody's, mode 0700, or for any user but root the root folder
    Missing,        // not there yet: the first start makes it
};

// The folder as asked, at `path` unless it is another user's that only root could give away;
// empty when it cannot be made.
QString MakeFolder(const QString& path, Access access)
{
    if (access == Access::Missing)
        return path;
    if (access == Access::Others && geteuid() != 0)
        return QStringLiteral("/");
    const QByteArray name = QFile::encodeName(path);
    if (!QDir().mkpath(path) || chmod(name.constData(), access == Access::WorldWritable ? 0777 : 0700) != 0)
        return QString();
    const passwd* nobody = getpwnam("nobody");
    const bool given = access != Access::Others || (nobody && chown(name.constData(), nobody->pw_uid, gid_t(-1)) == 0);
    return given ? path : QString();
}

bool IsSocket(const QString& path)
{
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// A later start on the folder, from a thread of its own while this thread's event loop runs: the
// running copy greets it from there. True when the later start is to run.
bool ClaimLater(const QString& folder)
{
    bool claimed = true;
    const std::unique_ptr<QThread> later(QThread::create([&] { claimed = SingleInstance(folder).Claim(); }));
    QEventLoop loop;
    QObject::connect(later.get(), &QThread::finished, &loop, &QEventLoop::quit);
    later->start();
    loop.exec();
    return claimed;
}

struct Account {
    uid_t uid;
    gid_t gid;
};

// The user a process of this test becomes to play another user: nobody, which only root can become.
std::optional<Account> OtherUser()
{
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody)
        return std::nullopt;
    return Account{nobody->pw_uid, nobody->pw_gid};
}

constexpr const char* kNeedsRoot = "only root can run a process as another user (nobody); the rows of this user ran";

// A process forked from this one that runs `body` and ends with what it returns, or with this
// process. `body` may only make system calls: whatever else it needs is made before. It gets a
// descriptor on which to tell this process that it is ready.
class Child {
public:
    explicit Child(const std::function<int(int ready)>& body)
    {
        int channel[2];
        if (pipe(channel) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(channel[0]);
            _exit(body(channel[1]));
        }
        close(channel[1]);
        m_ready = channel[0];
    }
    ~Child()
    {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_ready >= 0)
            close(m_ready);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // True once the child says it is ready; false when it ended first.
    bool Ready()
    {
        char said = 0;
        return m_pid > 0 && read(m_ready, &said, 1) == 1;
    }

    // Its exit code, once it has ended while this thread's events ran; -1 when it did not end
    // by itself within a minute.
    int ExitCode()
    {
        int status = 0;
        m_ended = m_pid > 0 && QTest::qWaitFor([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }, 60000);
        return m_ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_ready = -1;
    bool m_ended = false;
};

bool Become(const Account& account)
{
    return setgroups(0, nullptr) == 0 && setgid(account.gid) == 0 && setuid(account.uid) == 0;
}

sockaddr_un AddressOf(const QString& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof(address.sun_path) - 1));
    return address;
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
    first.ShowOnRequest(window);
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    QSignalSpy requests(&first, &SingleInstance::ActivationRequested);
    QSignalSpy otherRequests(&onOtherFolder, &SingleInstance::ActivationRequested);
    DebugLogCapture log;

    EXPECT_FALSE(ClaimLater(folder));
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(log.contains(QStringLiteral("Avvio successivo: finestra portata in primo piano")));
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
        {"world-writable runtime folder, no data folder yet", Access::WorldWritable, Access::Missing, Place::Data},
        {"runtime folder of another user", Access::Others, Access::Private, Place::Data},
        {"world-writable data folder too", Access::WorldWritable, Access::WorldWritable, Place::None},
        {"data folder of another user too", Access::WorldWritable, Access::Others, Place::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder place;
        const QString runtimeFolder = MakeFolder(place.file(QStringLiteral("runtime")), c.runtime);
        const QString dataFolder = MakeFolder(place.file(QStringLiteral("data")), c.data);
        ASSERT_FALSE(runtimeFolder.isEmpty());
        ASSERT_FALSE(dataFolder.isEmpty());
        // Where Qt turns when the runtime folder will not do: runtime-<user> in the temporary
        // folder, world-writable here.
        const QString temporary = place.file(QStringLiteral("tmp"));
        const QString userName = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
        ASSERT_FALSE(MakeFolder(temporary + QStringLiteral("/runtime-") + userName, Access::WorldWritable).isEmpty());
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
        EXPECT_FALSE(ClaimLater(dataFolder));
        EXPECT_EQ(requests.count(), 1);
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
            if (!server.listen(SingleInstance::ServerName(folder)) || !server.waitForNewConnection(10000))
                return;
            QLocalSocket* caller = server.nextPendingConnection();
            caller->write(SingleInstance::Greeting());
            reached = caller->waitForBytesWritten(10000);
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

// Only the program of this user is taken for the running copy: whatever else listens where it
// would is dropped, and the later start keeps trying, and then says that the program is open.
TEST_F(SingleInstanceStart, ALaterStartTakesOnlyTheProgramOfThisUserForTheRunningCopy)
{
    const struct {
        const char* name;
        bool otherUser;
        bool greets;
        bool taken;
    } cases[] = {
        {"the program of this user", false, true, true},
        {"a listener of this user that says nothing", false, false, false},
        {"a listener of another user that greets as the program", true, true, false},
    };
    const std::optional<Account> other = OtherUser();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherUser && !other)
            GTEST_SKIP() << kNeedsRoot;
        // The running copy holds the folder; a process of its own listens in its place, where the
        // row before left its socket file.
        SingleInstanceLock running(folder);
        ASSERT_EQ(running.Take(), SingleInstanceLock::Result::Held);
        const QString name = SingleInstance::ServerName(folder);
        ASSERT_EQ(QFileInfo(name).path(), runtime.path());
        QLocalServer::removeServer(name);
        const sockaddr_un address = AddressOf(name);
        const QByteArray greeting = c.greets ? SingleInstance::Greeting() : QByteArray();
        Child listener([&](int ready) {
            // Bound before it turns into the other user, who could not make a file in this user's
            // folder: the system records who listens when the listening begins. Its callers stay
            // connected until it ends.
            const int server = socket(AF_UNIX, SOCK_STREAM, 0);
            if (bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
                (c.otherUser && !Become(*other)) || listen(server, 16) != 0 || write(ready, "l", 1) != 1)
                return 1;
            for (int caller; (caller = accept(server, nullptr, nullptr)) >= 0;) {
                if (write(caller, greeting.constData(), greeting.size()) != greeting.size())
                    return 1;
            }
            return 1;
        });
        ASSERT_TRUE(listener.Ready());

        FakeDialogs dialogs;
        SingleInstance later(folder);
        EXPECT_FALSE(later.Claim());
        if (c.taken) {
            EXPECT_TRUE(dialogs.calls.isEmpty());
            continue;
        }
        ASSERT_EQ(dialogs.calls.size(), 1);
        EXPECT_EQ(dialogs.calls[0].message, QStringLiteral("Quintaroll è già aperto."));
    }
}

// The running copy greets a later start of this user and comes to the front; a caller of another
// user that reaches its server is dropped without a word and changes nothing.
TEST_F(SingleInstanceStart, TheRunningCopyAnswersOnlyCallersOfThisUser)
{
    enum Heard { Greeted, Dropped, Unreachable, Other };
    const struct {
        const char* name;
        bool otherUser;
        Heard heard;
        int requests;
    } cases[] = {
        {"a later start of this user", false, Greeted, 1},
        {"a caller of another user", true, Dropped, 0},
    };
    FakeDialogs dialogs;
    SingleInstance running(folder);
    ASSERT_TRUE(running.Claim());
    const QString name = running.ListeningOn();
    ASSERT_EQ(QFileInfo(name).path(), runtime.path());
    // Open to every user, for the caller of another user to get there.
    ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0711), 0);
    ASSERT_EQ(chmod(QFile::encodeName(name).constData(), 0777), 0);
    const sockaddr_un address = AddressOf(name);
    const QByteArray greeting = SingleInstance::Greeting();
    const std::optional<Account> other = OtherUser();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherUser && !other)
            GTEST_SKIP() << kNeedsRoot;
        QSignalSpy requests(&running, &SingleInstance::ActivationRequested);
        // The system records who calls when the call is made.
        Child caller([&](int) {
            const int server = socket(AF_UNIX, SOCK_STREAM, 0);
            if ((c.otherUser && !Become(*other)) ||
                connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
                return Unreachable;
            pollfd answer {server, POLLIN, 0};
            char heard[64];
            if (poll(&answer, 1, 30000) != 1)
                return Other;
            const ssize_t size = read(server, heard, sizeof(heard));
            if (size == 0)
                return Dropped;
            return size == greeting.size() && std::memcmp(heard, greeting.constData(), size) == 0 ? Greeted : Other;
        });
        EXPECT_EQ(caller.ExitCode(), c.heard);
        EXPECT_EQ(requests.count(), c.requests);
    }
    EXPECT_TRUE(dialogs.calls.isEmpty());
}
