/*
 * Speaks just enough HTTP/1.1 for tests over plain TCP sockets. Incoming bytes gather in one
 * buffer per connection until a whole request is there; it is then parsed, passed to the handler
 * and answered on the same socket before the next one is looked at. All of this runs from socket
 * signals on the event loop, so the handler's answer must be complete when it returns. start() has
 * to succeed before port() and baseUrl() are of use.
 */
#include "support/TestHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Requests larger than this are refused; no test sends anything near it.
constexpr qsizetype kMaxRequestBytes = 256 * 1024 * 1024;

}

QByteArray TestHttpServer::Request::rawPath() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? target : target.left(mark);
}

QByteArray TestHttpServer::Request::rawQuery() const
{
    const qsizetype mark = target.indexOf('?');
    // Splits at the first '?' only, so "/a?b?c" yields "b?c".
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

TestHttpServer::TestHttpServer(Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::start()
{
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 TestHttpServer::port() const
{
    return m_server->serverPort();
}

QUrl TestHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

void TestHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        // The buffer must exist before data arrives, since onReadyRead ignores a socket without
        // one.
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::onReadyRead(QTcpSocket* socket)
{
    auto found = m_buffers.find(socket);
    if (found == m_buffers.end())
        return;
    found->append(socket->readAll());
    QByteArray& buffer = *found;

    // Several requests may wait in the buffer; a partial one waits for more.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request request;
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        bool ok = true;
        // A missing header reads as 0, so a GET is complete at its blank line.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong(&ok);
        if (!ok || length < 0 || length > kMaxRequestBytes) {
            // Without a usable length the start of the next request is unknown, so the connection
            // ends. Closing can remove the buffer at once, which is why nothing touches it
            // afterwards.
            socket->disconnectFromHost();
            return;
        }
        // The 4 is the "\r\n\r\n" after the headers: with headerEnd at 50 and a length of 10, 64
        // bytes are needed.
        if (buffer.size() < headerEnd + 4 + length)
            break;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        answer(socket, request);
    }
}

void TestHttpServer::answer(QTcpSocket* socket, const Request& request)
{
    const Response response = m_handler(request);
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    if (!response.body.isEmpty())
        out += "Content-Type: " + response.contentType + "\r\n";
    // Sent even for an empty body: on a kept-open connection it tells the client where the answer
    // ends.
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n\r\n";
    out += response.body;
    socket->write(out);
}
