#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

// An HTTP server on 127.0.0.1 for the download tests: each path answers with the status,
// body and delay given to it, or drops the connection. Unknown paths answer 404. Without a
// length the body ends where the server closes the connection, as a download cut short
// looks to the client; an endless answer sends its body again and again until the client
// goes away.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    struct Answer {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        bool drop = false;      // close the connection without answering
        bool noLength = false;  // no Content-Length
        int endlessEveryMs = -1;  // from 0: no Content-Length, the body again every so many ms
    };

    LocalHttpServer();
    QString BaseUrl() const;
    void Serve(const QString& path, const Answer& answer) { m_answers.insert(path, answer); }
    int RequestCount(const QString& path) const { return m_requests.value(path); }

private:
    void onConnection();
    void answer(class QTcpSocket* socket, const QString& path);

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QHash<QString, int> m_requests;
};
