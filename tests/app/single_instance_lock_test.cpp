/*
 * Tests SingleInstanceLock::Take on a data folder: a holder blocks another on the same folder but
 * not on another folder, and gives the lock back when destroyed or killed; a folder that cannot be
 * made gives Unavailable.
 */
#include "app/single_instance_lock.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using Result = SingleInstanceLock::Result;

TEST(SingleInstanceLock, OneCopyHoldsAFolderUntilItEnds)
{
    TempFolder user;
    const QString folder = user.file(QStringLiteral("data"));
    auto first = std::make_unique<SingleInstanceLock>(folder);
    ASSERT_EQ(first->Take(), Result::Held);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(SingleInstanceLock::FileName())));

    SingleInstanceLock second(folder);
    EXPECT_EQ(second.Take(), Result::HeldElsewhere);
    SingleInstanceLock otherFolder(user.file(QStringLiteral("other")));
    EXPECT_EQ(otherFolder.Take(), Result::Held);

    // Destroying the holder gives the lock back, so the same second object now takes it.
    first.reset();
    EXPECT_EQ(second.Take(), Result::Held);
}

// The lock is taken by a child process, which is then killed: its lock file stays behind.
TEST(SingleInstanceLock, ALockLeftByAKilledCopyIsTakenOver)
{
    TempFolder user;
    const QString folder = user.file(QStringLiteral("data"));
    int taken[2];
    ASSERT_EQ(pipe(taken), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child takes the lock, reports 'y' or 'n' through the pipe, then waits in pause until it
    // is killed; _exit(1) runs only if the write fails.
    if (child == 0) {
        SingleInstanceLock lock(folder);
        const char held = lock.Take() == Result::Held ? 'y' : 'n';
        if (write(taken[1], &held, 1) == 1)
            pause();
        _exit(1);
    }
    char held = 0;
    // The read blocks until the child has tried the lock, so the checks below never run before it.
    ASSERT_EQ(read(taken[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    SingleInstanceLock next(folder);
    EXPECT_EQ(next.Take(), Result::HeldElsewhere);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(SingleInstanceLock::FileName())));
    // The killed child's lock file is still there, yet Take succeeds: the file alone does not hold
    // the folder.
    EXPECT_EQ(next.Take(), Result::Held);
    close(taken[0]);
    close(taken[1]);
}

// A folder that cannot be made holds no lock: the copy is not told that another one runs.
TEST(SingleInstanceLock, AFolderThatCannotBeMadeIsUnavailable)
{
    TempFolder user;
    QFile file(user.file(QStringLiteral("a file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The folder would lie inside a regular file, so it cannot be made.
    SingleInstanceLock lock(file.fileName() + QStringLiteral("/data"));
    EXPECT_EQ(lock.Take(), Result::Unavailable);
}
