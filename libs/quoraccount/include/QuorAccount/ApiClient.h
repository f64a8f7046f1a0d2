#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace QuorAccount {

// JSON over HTTP with the signed-in user's bearer token. Paths are joined
// to the base URL ("/sync/push" under "https://host/tallimor/v1" is
// "https://host/tallimor/v1/sync/push").
//
// Every request calls its callback exactly once, on the thread of the
// client, after the answer, a network error or the timeout: ok is true
// only for a 2xx answer whose body is empty or one JSON object, status is
// the HTTP status (0 when none arrived), and body is the answer's JSON
// object (empty when there is none). A 2xx answer with any other body
// calls back with ok false, its status and an empty body.
// A 401 answer refreshes the token once and sends the request again; when
// the refresh fails or the second answer is a 401 too, the client emits
// authenticationRequired() and calls back with (false, 401).
//
// The token is sent only to https addresses and to loopback hosts; a
// request to any other address fails at once with a warning. Redirects are
// not followed, so the token never travels on to another address. Neither
// tokens nor request bodies are ever written to the log.
//
// A client that is destroyed drops the callbacks of its unfinished requests.
class ApiClient : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(bool ok, int status, const QJsonObject& body)>;
    using TokenGetter = std::function<QString()>;
    using TokenRefresher = std::function<void(std::function<void(bool ok)>)>;

    explicit ApiClient(QObject* parent = nullptr);
    ~ApiClient() override;

    void setBaseUrl(const QUrl& baseUrl);
    QUrl baseUrl() const;

    // Where the bearer token comes from and how a refused one is renewed.
    // Without a refresher a 401 ends at once in authenticationRequired().
    void setTokenSource(TokenGetter token, TokenRefresher refresh = {});

    // How long one request may take before it fails (30000 ms unless set).
    void setTimeout(int milliseconds);

    void get(const QString& path, Callback callback, const QUrlQuery& query = QUrlQuery());
    void post(const QString& path, const QJsonObject& body, Callback callback);
    void del(const QString& path, Callback callback);

signals:
    void authenticationRequired();

private:
    struct Request {
        QByteArray verb;
        QString path;
        QUrlQuery query;
        QByteArray body;
        Callback callback;
        bool retried = false;
    };

    void send(Request request);
    void onFinished(QNetworkReply* reply, Request request);
    void retryAfterRefresh(Request request);
    void complete(const Request& request, bool ok, int status, const QJsonObject& body);
    void failLater(Request request);
    QUrl urlFor(const Request& request) const;

    QNetworkAccessManager* m_network;
    QUrl m_baseUrl;
    TokenGetter m_token;
    TokenRefresher m_refresh;
    int m_timeout = 30000;
};

}
