#include "app/single_instance.h"

#include "app/local_peer.h"
#include "app/single_instance_folder.h"
#include "common/app_version.h"
#include "common/debug_log.h"
#include "ui/m_funz.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

namespace {

// What a later start waits for the running copy to take its connection and greet it.
constexpr int kConnectWaitMs = 1000;
// How long a later start keeps trying while the lock is held elsewhere, and the pause between
// two tries: a copy that has just taken the lock listens a moment later. No event loop runs yet.
constexpr int kReachRunningCopyMs = 5000;
constexpr int kRetryStepMs = 100;

void BringToFront(QWidget& window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), m_dataFolder(dataFolder), m_lock(dataFolder)
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::TakeRequests);
}

// A socket's whole path must fit in 107 bytes: the file name stays short.
QString SingleInstance::ServerName(const QString& dataFolder)
{
    const QString meetingFolder = SingleInstanceFolder::Of(dataFolder);
    if (meetingFolder.isEmpty())
        return QString();
    const QFileInfo folder(dataFolder);
    const QString canonical = folder.canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : canonical;
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return meetingFolder + QLatin1Char('/') + App::Title() + QLatin1Char('-') +
           QString::fromLatin1(digest.left(8).toHex());
}

QString SingleInstance::ListeningOn() const { return m_server.isListening() ? m_server.fullServerName() : QString(); }

QByteArray SingleInstance::Greeting() { return (App::Title() + QLatin1Char('\n')).toUtf8(); }

bool SingleInstance::Claim()
{
    const QDeadlineTimer patience(kReachRunningCopyMs);
    SingleInstanceLock::Result taken = m_lock.Take();
    // After the first try, which makes the data folder.
    const QString name = ServerName(m_dataFolder);
    while (taken == SingleInstanceLock::Result::HeldElsewhere) {
        if (AskRunningCopy(name))
            return false;
        if (patience.hasExpired()) {
            mFunz::ShowDialog(App::Title(), QStringLiteral("Quintaroll è già aperto."), QString(), false);
            return false;
        }
        QThread::msleep(kRetryStepMs);
        taken = m_lock.Take();
    }
    if (taken == SingleInstanceLock::Result::Held)
        Listen(name);
    else
        DebugLog::Write(QStringLiteral("Blocco della cartella dati non disponibile: ") + m_dataFolder);
    return true;
}

// Only the holder of the lock gets here: a socket file of the same name can only be left by a
// copy that was killed, and is removed before listening.
void SingleInstance::Listen(const QString& name)
{
    if (name.isEmpty()) {
        DebugLog::Write(QStringLiteral("Server locale non avviato: nessuna cartella riservata all'utente per ") +
                        m_dataFolder);
        return;
    }
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(name))
        DebugLog::Write(QStringLiteral("Server locale non avviato: ") + m_server.errorString());
}

// What listens at the name is the running copy only when it runs as this user and greets this
// start: anything else is dropped, and the start goes on trying.
bool SingleInstance::AskRunningCopy(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QDeadlineTimer wait(kConnectWaitMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(int(wait.remainingTime())) || !LocalPeer::RunsAsThisUser(socket.socketDescriptor()))
        return false;
    const QByteArray greeting = Greeting();
    while (socket.bytesAvailable() < greeting.size()) {
        if (wait.hasExpired() || !socket.waitForReadyRead(int(wait.remainingTime())))
            return false;
    }
    return socket.read(greeting.size()) == greeting;
}

// A connection is the whole request. A caller of this user is greeted, which tells it that it
// reached this copy, and then let go; a caller of another user is dropped unanswered.
void SingleInstance::TakeRequests()
{
    bool asked = false;
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        if (!LocalPeer::RunsAsThisUser(socket->socketDescriptor())) {
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(Greeting());
        socket->disconnectFromServer();
        asked = true;
    }
    if (asked)
        emit ActivationRequested();
}

void SingleInstance::ShowOnRequest(QWidget& window)
{
    connect(this, &SingleInstance::ActivationRequested, &window, [&window] {
        BringToFront(window);
        DebugLog::Write(QStringLiteral("Avvio successivo: finestra portata in primo piano"));
    });
}
