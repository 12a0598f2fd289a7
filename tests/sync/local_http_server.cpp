/*
 * Serves canned HTTP replies on a loopback port. Each connection's request is buffered until the
 * blank line ending its header, and the path from the request line selects the registered answer
 * or a 404. The reply goes out after the answer's delay and then closes the connection, or for an
 * endless answer keeps writing the body on a timer. Every request is counted per path.
 */
#include "local_http_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer()
{
    // No port is given, so the system picks a free one, which BaseUrl reads back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
}

QString LocalHttpServer::BaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void LocalHttpServer::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto request = std::make_shared<QByteArray>();
        // The shared buffer collects data across readyRead calls; only the request line's second
        // token, the path, is used.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            const QList<QByteArray> firstLine = request->left(request->indexOf("\r\n")).split(' ');
            request->clear();
            answer(socket, firstLine.size() > 1 ? QString::fromLatin1(firstLine[1]) : QString());
        });
    }
}

void LocalHttpServer::answer(QTcpSocket* socket, const QString& path)
{
    ++m_requests[path];
    const Answer answer = m_answers.value(path, Answer{404, "not found", 0, false});
    QPointer<QTcpSocket> guarded(socket);
    // The QPointer turns a reply due after the socket was deleted into nothing.
    QTimer::singleShot(answer.delayMs, this, [guarded, answer] {
        if (!guarded)
            return;
        if (answer.drop) {
            guarded->abort();
            return;
        }
        const bool endless = answer.endlessEveryMs >= 0;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
        reply += "Content-Type: text/html; charset=utf-8\r\n";
        if (!answer.noLength && !endless)
            reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        reply += "Connection: close\r\n\r\n";
        reply += answer.body;
        guarded->write(reply);
        if (!endless) {
            guarded->disconnectFromHost();
            return;
        }
        // The body again whenever little is left to send, until the client closes.
        auto* more = new QTimer(guarded);
        connect(more, &QTimer::timeout, guarded, [socket = guarded.data(), body = answer.body] {
            // Refills only when less than four bodies plus 64 KiB are queued, so a slow client
            // does not grow the buffer without limit.
            if (socket->bytesToWrite() < 4 * body.size() + 65536)
                socket->write(body);
        });
        more->start(answer.endlessEveryMs);
    });
}
