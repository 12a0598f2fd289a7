#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QTimer;

// The program's HTTP client: one request at a time, its outcome reported once. A reply
// whose trimmed body is not empty lands in sData and raises ContentReceived; an empty
// body raises EmptyReplyReceived; a network error, an HTTP error status, a time-out or a
// body larger than the cap raises ErrorReceived and leaves sData as it was. The owner
// empties sData.
class ClsHttp : public QObject {
    Q_OBJECT

public:
    // Error numbers reported when the time-out expires and when the body passes the cap.
    static constexpr qint64 kTimeOutError = 5;
    static constexpr qint64 kTooLargeError = 299;
    // The cap on a reply's body: far above any real page or document.
    static constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

    explicit ClsHttp(QObject* parent = nullptr);
    ~ClsHttp() override;

    qint64 TimeOutSeconds() const { return m_timeOutSeconds; }
    void SetTimeOutSeconds(qint64 seconds) { m_timeOutSeconds = seconds; }
    QString sData() const { return m_data; }
    void SetsData(const QString& data) { m_data = data; }
    QString LastURL() const { return m_lastUrl; }
    void SetMaxBytes(qint64 bytes) { m_maxBytes = bytes; }

    // Starts one request and returns at once; a request still in flight is dropped first.
    // The time-out in force now applies to this request (0 or less: none): it counts the
    // whole request, however steadily its body keeps coming.
    void CallHTTP(const QString& url, const QString& method);
    // Drops the request in flight: it reports nothing and changes nothing.
    void Abort();
    bool IsBusy() const { return m_reply != nullptr; }

signals:
    void ContentReceived(const QString& content);
    void EmptyReplyReceived();
    void ErrorReceived(qint64 number, const QString& message);

private:
    enum class Failure { None, TimeOut, TooLarge };

    void zReadyRead();
    void zFinished();
    void fail(Failure failure);
    void zContentReceivedMac(const QByteArray& body);
    void zErrorMac(qint64 number, const QString& message);

    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer* m_timer = nullptr;
    QElapsedTimer m_clock;  // since the request was sent
    QByteArray m_body;      // what has come of the body so far
    Failure m_failure = Failure::None;
    qint64 m_timeOutSeconds = 30;
    qint64 m_maxBytes = kMaxBytes;
    QString m_data;
    QString m_lastUrl;
};
