#include "app/single_instance.h"

#include "common/app_version.h"
#include "common/debug_log.h"
#include "ui/m_funz.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QWidget>

namespace {

// What a later start waits for the running copy to take its connection.
constexpr int kConnectWaitMs = 1000;

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), m_dataFolder(dataFolder), m_lock(dataFolder)
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::TakeRequests);
}

QString SingleInstance::ServerName(const QString& dataFolder)
{
    const QFileInfo folder(dataFolder);
    const QString canonical = folder.canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : canonical;
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return App::Title() + QLatin1Char('-') + QString::fromLatin1(digest.left(12).toHex());
}

bool SingleInstance::Claim()
{
    switch (m_lock.Take()) {
    case SingleInstanceLock::Result::Held:
        Listen();
        return true;
    case SingleInstanceLock::Result::Unavailable:
        DebugLog::Write(QStringLiteral("Blocco della cartella dati non disponibile: ") + m_dataFolder);
        return true;
    case SingleInstanceLock::Result::HeldElsewhere:
        break;
    }
    if (!AskRunningCopy())
        mFunz::ShowDialog(App::Title(), QStringLiteral("Quintaroll è già aperto."), QString(), false);
    return false;
}

// Only the holder of the lock gets here: a socket file of the same name can only be left by a
// copy that was killed, and is removed before listening.
void SingleInstance::Listen()
{
    const QString name = ServerName(m_dataFolder);
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(name))
        DebugLog::Write(QStringLiteral("Server locale non avviato: ") + m_server.errorString());
}

bool SingleInstance::AskRunningCopy() const
{
    QLocalSocket socket;
    socket.connectToServer(ServerName(m_dataFolder));
    return socket.waitForConnected(kConnectWaitMs);
}

// A connection is the whole request.
void SingleInstance::TakeRequests()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection())
        socket->deleteLater();
    emit ActivationRequested();
}

void BringToFront(QWidget& window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
