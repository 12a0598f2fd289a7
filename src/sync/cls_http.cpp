#include "sync/cls_http.h"

#include "common/debug_log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

ClsHttp::ClsHttp(QObject* parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        m_timedOut = true;
        m_reply->abort();
    });
}

ClsHttp::~ClsHttp() { Abort(); }

void ClsHttp::CallHTTP(const QString& url, const QString& method)
{
    DebugLog::Write(QStringLiteral("ClsHttp.CallHTTP - ") + url);
    Abort();
    m_lastUrl = url;
    m_timedOut = false;
    QNetworkRequest request{QUrl(url)};
    // A GET goes through get(), which also reads file:// addresses; other methods are sent
    // as they are named.
    m_reply = method.compare(QLatin1String("GET"), Qt::CaseInsensitive) == 0
                  ? m_manager->get(request)
                  : m_manager->sendCustomRequest(request, method.toLatin1());
    connect(m_reply, &QNetworkReply::finished, this, &ClsHttp::zFinished);
    if (m_timeOutSeconds > 0)
        m_timer->start(static_cast<int>(m_timeOutSeconds * 1000));
}

void ClsHttp::Abort()
{
    m_timer->stop();
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void ClsHttp::zFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply)
        return;
    m_reply = nullptr;
    m_timer->stop();
    reply->deleteLater();
    if (m_timedOut) {
        zErrorMac(kTimeOutError, QStringLiteral("Time-out dopo %1 secondi").arg(m_timeOutSeconds));
    } else if (reply->error() != QNetworkReply::NoError) {
        zErrorMac(reply->error(), reply->errorString());
    } else {
        zContentReceivedMac(reply->readAll());
    }
}

void ClsHttp::zContentReceivedMac(const QByteArray& body)
{
    DebugLog::Write(QStringLiteral("ClsHttp.zContentReceivedMac - INI"));
    const QString content = QString::fromUtf8(body).trimmed();
    if (content.isEmpty()) {
        emit EmptyReplyReceived();
        return;
    }
    m_data = content;
    DebugLog::Write(QStringLiteral("ClsHttp.zContentReceivedMac - END"));
    emit ContentReceived(m_data);
}

void ClsHttp::zErrorMac(qint64 number, const QString& message)
{
    DebugLog::Write(QStringLiteral("ClsHttp.zErrorMac - Err: %1 - %2").arg(number).arg(message));
    emit ErrorReceived(number, message);
}
