#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the test services: it reads
// requests with a Content-Length body (keep-alive included) and answers each
// through one handler. The request target is handed over undecoded, so a
// service can see exactly how the client encoded its path.
class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query, as sent
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        QByteArray rawPath() const;
        QByteArray rawQuery() const;
        QByteArray header(const char* name) const { return headers.value(QByteArray(name)); }
    };

    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };

    using Handler = std::function<Response(const Request&)>;

    explicit TestHttpServer(Handler handler, QObject* parent = nullptr);
    ~TestHttpServer() override;

    // Listens on a free port of 127.0.0.1.
    bool start();
    quint16 port() const;
    QUrl baseUrl() const;

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);

    Handler m_handler;
    QTcpServer* m_server = nullptr;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
