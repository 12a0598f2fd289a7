#include "sync/cls_http.h"

#include "common/debug_log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace {

// The part of a reply's body that may wait unread.
constexpr qint64 kReadBufferBytes = 1024 * 1024;

}  // namespace

ClsHttp::ClsHttp(QObject* parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { fail(Failure::TimeOut); });
}

ClsHttp::~ClsHttp() { Abort(); }

void ClsHttp::CallHTTP(const QString& url, const QString& method)
{
    DebugLog::Write(QStringLiteral("ClsHttp.CallHTTP - ") + url);
    Abort();
    m_lastUrl = url;
    m_failure = Failure::None;
    m_body.clear();
    QNetworkRequest request{QUrl(url)};
    // A GET goes through get(), which also reads file:// addresses; other methods are sent
    // as they are named.
    m_reply = method.compare(QLatin1String("GET"), Qt::CaseInsensitive) == 0
                  ? m_manager->get(request)
                  : m_manager->sendCustomRequest(request, method.toLatin1());
    // The network thread waits while this much of the body is unread: a body that comes
    // faster than it is taken does not pile up in memory.
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &ClsHttp::zReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &ClsHttp::zFinished);
    m_clock.start();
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
    m_body.clear();
}

void ClsHttp::fail(Failure failure)
{
    if (!m_reply)
        return;
    m_failure = failure;
    m_reply->abort();  // reports through zFinished
}

void ClsHttp::zReadyRead()
{
    if (!m_reply || sender() != m_reply)
        return;
    // The body is taken as it comes, so that a body without end is stopped at the cap, and
    // the time-out is looked at here too: a reply that keeps the event loop busy with its
    // data must not delay it.
    m_body += m_reply->readAll();
    if (m_body.size() > m_maxBytes)
        fail(Failure::TooLarge);
    else if (m_timeOutSeconds > 0 && m_clock.hasExpired(m_timeOutSeconds * 1000))
        fail(Failure::TimeOut);
}

void ClsHttp::zFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply)
        return;
    m_reply = nullptr;
    m_timer->stop();
    reply->deleteLater();
    QByteArray body = std::exchange(m_body, QByteArray());
    if (m_failure == Failure::TimeOut) {
        zErrorMac(kTimeOutError, QStringLiteral("Time-out dopo %1 secondi").arg(m_timeOutSeconds));
    } else if (m_failure == Failure::TooLarge) {
        zErrorMac(kTooLargeError, QStringLiteral("Risposta troppo grande (oltre %1 MB)").arg(m_maxBytes / (1024 * 1024)));
    } else if (reply->error() != QNetworkReply::NoError) {
        zErrorMac(reply->error(), reply->errorString());
    } else {
        body += reply->readAll();
        zContentReceivedMac(body);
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
