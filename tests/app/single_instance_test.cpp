#include "app/single_instance.h"
#include "app/single_instance_lock.h"
#include "support/fake_dialogs.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

TEST(SingleInstance, ALaterStartBringsTheRunningCopyToTheFrontAndEnds)
{
    TempFolder user;
    const QString folder = user.file(QStringLiteral("data"));
    const QString otherFolder = user.file(QStringLiteral("other"));
    QDir().mkpath(folder);
    // What a killed copy leaves where the server listens.
    QFile leftOver(QDir(QDir::tempPath()).filePath(SingleInstance::ServerName(folder)));
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();

    FakeDialogs dialogs;
    SingleInstance first(folder);
    ASSERT_TRUE(first.Claim());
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

TEST(SingleInstance, ALaterStartThatCannotReachTheRunningCopySaysItIsOpen)
{
    TempFolder user;
    const QString folder = user.file(QStringLiteral("data"));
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
