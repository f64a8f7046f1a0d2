/*
 * Turns get, post and del calls into one Request value that travels by move through sending,
 * answering and a possible retry, taking its callback along. send() checks the address, attaches
 * the current token and starts the transfer; onFinished() reads the answer and either completes
 * the request or, on a 401, passes it to retryAfterRefresh(), which may send it once more. The
 * base URL, token source and timeout are read at each send, so a change also reaches requests that
 * are sent again.
 */
#include "QuorAccount/ApiClient.h"

#include "JsonReply.h"
#include "QuorNet/UrlPolicy.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace QuorAccount {

ApiClient::ApiClient(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

ApiClient::~ApiClient() = default;

void ApiClient::setBaseUrl(const QUrl& baseUrl) { m_baseUrl = baseUrl; }

QUrl ApiClient::baseUrl() const { return m_baseUrl; }

// The getter is asked at every send and no token is kept here. That is how a repeated request
// picks up the renewed token without being rebuilt.
void ApiClient::setTokenSource(TokenGetter token, TokenRefresher refresh)
{
    m_token = std::move(token);
    m_refresh = std::move(refresh);
}

void ApiClient::setTimeout(int milliseconds) { m_timeout = milliseconds; }

void ApiClient::get(const QString& path, Callback callback, const QUrlQuery& query)
{
    send({"GET", path, query, {}, std::move(callback)});
}

void ApiClient::post(const QString& path, const QJsonObject& body, Callback callback)
{
    // An empty object is still sent as the two bytes "{}", so a POST from here has a body and
    // takes the branch in send() that passes one.
    send({"POST", path, {}, QJsonDocument(body).toJson(QJsonDocument::Compact), std::move(callback)});
}

void ApiClient::del(const QString& path, Callback callback)
{
    send({"DELETE", path, {}, {}, std::move(callback)});
}

// Joins the two paths with exactly one slash, however many either side brings: "/tallimor/v1/" and
// "/sync/push" give "/tallimor/v1/sync/push".
QUrl ApiClient::urlFor(const Request& request) const
{
    QUrl url = m_baseUrl;
    QString base = url.path(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString relative = request.path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    // Paths arrive encoded: a caller that percent-encodes an id ("a%2Fb")
    // keeps it one segment instead of having its "%" encoded again.
    url.setPath(base + QLatin1Char('/') + relative, QUrl::TolerantMode);
    // Replaces the whole query, so one written into the base URL does not survive.
    url.setQuery(request.query);
    return url;
}

void ApiClient::send(Request request)
{
    const QUrl url = urlFor(request);
    // Checked before the token is read, so a refused address never gets as far as the
    // Authorization header.
    if (!QuorNet::isSecureOrLoopback(url)) {
        qWarning("QuorAccount::ApiClient: not sending %s %s: the address %s is neither https nor this computer",
                 request.verb.constData(), qPrintable(request.path), qPrintable(url.host()));
        failLater(std::move(request));
        return;
    }

    QNetworkRequest networkRequest(url);
    networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    networkRequest.setRawHeader("Accept", "application/json");
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QString token = m_token ? m_token() : QString();
    if (!token.isEmpty())
        networkRequest.setRawHeader("Authorization", "Bearer " + token.toUtf8());

    QNetworkReply* reply = request.body.isEmpty()
        ? m_network->sendCustomRequest(networkRequest, request.verb)
        : m_network->sendCustomRequest(networkRequest, request.verb, request.body);
    // The request moves into the handler, which must therefore be connected after the verb and
    // body were used above. With this client as context, its destruction also drops the handler.
    connect(reply, &QNetworkReply::finished, this, [this, reply, request = std::move(request)]() mutable {
        onFinished(reply, std::move(request));
    });
    // A transfer timeout would only count silence; an answer that keeps
    // trickling in must end too. Aborting finishes the reply, so the
    // callback still comes once.
    QTimer::singleShot(m_timeout, reply, &QNetworkReply::abort);
}

void ApiClient::onFinished(QNetworkReply* reply, Request request)
{
    // Deletion waits for the event loop, so the reply can still be read throughout this function.
    reply->deleteLater();
    const JsonReply answer = JsonReply::read(reply);
    qDebug("QuorAccount::ApiClient: %s %s -> %d", request.verb.constData(), qPrintable(request.path),
           answer.status);
    // Comes before the other checks because a 401 is not final yet: its body is ignored and the
    // callback waits for the outcome of the retry.
    if (answer.status == 401) {
        retryAfterRefresh(std::move(request));
        return;
    }
    // Status 0 means that no HTTP answer arrived, so the network error is the only explanation
    // there is. Answers such as 404 or 500 go to the caller with just the debug line above.
    if (!answer.ok && answer.status == 0)
        qWarning("QuorAccount::ApiClient: %s %s failed: %s", request.verb.constData(),
                 qPrintable(request.path), qPrintable(reply->errorString()));
    if (answer.ok && !answer.bodyReadable) {
        // A success whose body cannot be read is no success: a caller
        // would take the missing fields for an empty answer. The body
        // itself stays out of the log.
        qWarning("QuorAccount::ApiClient: %s %s answered %d with a body that is not a JSON object",
                 request.verb.constData(), qPrintable(request.path), answer.status);
        complete(request, false, answer.status, {});
        return;
    }
    complete(request, answer.ok, answer.status, answer.body);
}

// The retried flag travels with the request and ends the loop: a first 401 refreshes and sends
// again, a second one finds the flag set and completes with (false, 401).
void ApiClient::retryAfterRefresh(Request request)
{
    if (request.retried || !m_refresh) {
        emit authenticationRequired();
        complete(request, false, 401, {});
        return;
    }
    request.retried = true;
    // The refresher belongs to someone else and may answer after this client is gone, so the
    // callback holds a guarded pointer instead of a plain this.
    QPointer<ApiClient> self(this);
    m_refresh([self, request = std::move(request)](bool ok) mutable {
        if (!self)
            return;
        if (!ok) {
            emit self->authenticationRequired();
            self->complete(request, false, 401, {});
            return;
        }
        self->send(std::move(request));
    });
}

void ApiClient::complete(const Request& request, bool ok, int status, const QJsonObject& body)
{
    if (request.callback)
        request.callback(ok, status, body);
}

void ApiClient::failLater(Request request)
{
    // Later, not now: a caller must never see its callback run inside its own call.
    QTimer::singleShot(0, this, [this, request = std::move(request)] { complete(request, false, 0, {}); });
}

}
