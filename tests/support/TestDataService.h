#pragma once

#include "support/TestHttpServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <map>

class TestIdentityService;

// The data service for the tests, on 127.0.0.1 with a free port: the sync
// protocol ("/sync/push", "/sync/pull") over an in-memory store with server
// ids, versions and a change feed behind an opaque cursor, and the sharing
// protocol ("/accounts/<id>/members", "/accounts/<id>/share[/<user>]").
// Every request needs "Authorization: Bearer <token>"; without it the answer
// is 401. The fault switches make it misbehave the ways a real service can.
class TestDataService : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray rawPath;     // as the client encoded it
        QStringList segments;   // the path's segments, each decoded
        QByteArray rawQuery;    // as the client encoded it
        QUrlQuery query;
        QByteArray body;
        int status = 0;         // what the service answered
        QByteArray answer;      // and the body it sent back

        QString path() const { return QLatin1Char('/') + segments.join(QLatin1Char('/')); }
        QJsonObject json() const;
        QJsonObject answerJson() const;
    };

    explicit TestDataService(QObject* parent = nullptr);
    ~TestDataService() override;

    bool start();
    QUrl baseUrl() const;

    // The bearer token that every request must carry; with an identity
    // service, the access tokens it gave out are taken as well.
    void setToken(const QString& token) { m_token = token; }
    QString token() const { return m_token; }
    void setIdentityService(const TestIdentityService* identity) { m_identity = identity; }

    // Every request received, in order (bodies dropped when told so, for
    // long benchmark runs).
    const QList<Request>& requests() const { return m_requests; }
    QList<Request> requestsTo(const QString& path) const;
    void clearRequests() { m_requests.clear(); }
    // Called with each request as it arrives, before it is answered: a test
    // acts at a chosen point of a run, while that request is out.
    void setRequestHook(std::function<void(const Request&)> hook) { m_requestHook = std::move(hook); }
    void setKeepBodies(bool keep) { m_keepBodies = keep; }

    // The store, by entity type ("account", ... "reconciliation") and
    // client id. A record reads as a pull would deliver it.
    int recordCount(const QString& entityType) const;
    QJsonObject record(const QString& entityType, const QString& clientId) const;
    // A change made on the service's side (another device, an admin): the
    // record's payload keys, with "client_id" and "version" (and "id" to
    // choose the server id). Gets a new place at the end of the change feed.
    // Any client id is taken, the empty one too, so rule-breaking records can
    // be served. Returns the server id.
    QString putRecord(const QString& entityType, const QJsonObject& record);

    // Fault switches. Counts of requests start at the next one (1 = next).
    void failRequest(int n, int httpStatus);
    void answerNotJson(int n);
    void setOmitPushResults(bool on) { m_omitPushResults = on; }
    // Results appended to every push answer, for rows that were not sent.
    void setExtraPushResults(const QJsonArray& results) { m_extraPushResults = results; }
    void setHasMoreForever(bool on) { m_hasMoreForever = on; }
    void setEmptyCursorWithMore(bool on) { m_emptyCursorWithMore = on; }
    // Changes of these entity ids are refused as version conflicts; a change
    // older than the stored version is refused anyway.
    void setConflictIds(const QSet<QString>& ids) { m_conflictIds = ids; }
    // Changes of these entity ids are refused with status "error" and the
    // given message (a rule of the service's own, not a version conflict).
    void setRefusedIds(const QSet<QString>& ids, const QString& message = QStringLiteral("refused by the service"))
    {
        m_refusedIds = ids;
        m_refusalMessage = message;
    }
    // Off (the default), the service stores the version each client sends,
    // as long as it is not older than the stored one. On, the service
    // counts versions itself: an accepted change of a stored
    // record gets one more than the stored version (at least the version
    // sent), so a change sent with the version it replaced is older than
    // the record once another change came in between.
    void setCountsVersions(bool on) { m_countsVersions = on; }
    // Served records carry dates before 2000.
    void setBrokenDates(bool on) { m_brokenDates = on; }
    // The feed serves reconciliations, transactions, recurring items,
    // categories and accounts in that order, children before parents.
    void setChildrenFirst(bool on) { m_childrenFirst = on; }
    // The most records one page holds, below the asked limit (0 = the limit).
    void setPageSize(int size) { m_pageSize = size; }
    void setReportIntegrity(bool on) { m_reportIntegrity = on; }
    // Appended to every cursor given out and required on every one taken
    // back, to serve cursors with characters that URLs give meaning to.
    void setCursorSuffix(const QString& suffix) { m_cursorSuffix = suffix; }

    // Sharing: the users that can be found by id or e-mail, and the members.
    void addUser(const QString& userId, const QString& email, const QString& displayName);
    QJsonArray members(const QString& accountId) const;
    void setMembers(const QString& accountId, const QJsonArray& members) { m_members.insert(accountId, members); }

private:
    struct Stored {
        QString entityType;
        QString clientId;
        QString serverId;
        int version = 0;
        bool deleted = false;
        QJsonObject payload;
        qint64 seq = 0;
    };
    struct User {
        QString id;
        QString email;
        QString displayName;
    };
    using FeedKey = std::pair<int, qint64>; // (group, sequence)

    TestHttpServer::Response handle(const TestHttpServer::Request& raw);
    bool authorized(const QByteArray& header) const;
    TestHttpServer::Response route(const Request& request);
    TestHttpServer::Response push(const QJsonObject& body);
    TestHttpServer::Response pull(const QUrlQuery& query);
    TestHttpServer::Response listMembers(const QString& accountId);
    TestHttpServer::Response share(const QString& accountId, const QJsonObject& body);
    TestHttpServer::Response unshare(const QString& accountId, const QString& userId);

    QJsonObject pushOne(const QJsonObject& change);
    void storeChange(Stored stored);
    QJsonObject served(const Stored& stored) const;
    FeedKey feedKey(const Stored& stored) const;
    QList<const Stored*> feedAfter(const FeedKey& after, int limit) const;

    TestHttpServer* m_http = nullptr;
    QString m_token = QStringLiteral("test-data-token");
    const TestIdentityService* m_identity = nullptr;
    QList<Request> m_requests;
    std::function<void(const Request&)> m_requestHook;
    bool m_keepBodies = true;
    int m_received = 0;

    QHash<QString, Stored> m_store; // entity type + '\n' + client id
    std::map<qint64, QString> m_feed; // sequence -> store key
    qint64 m_seq = 0;
    int m_nextServerId = 1;
    int m_anonymousRecords = 0;

    QHash<int, int> m_failAt; // request number -> status
    QSet<int> m_notJsonAt;
    bool m_omitPushResults = false;
    QJsonArray m_extraPushResults;
    bool m_hasMoreForever = false;
    bool m_emptyCursorWithMore = false;
    QSet<QString> m_conflictIds;
    QSet<QString> m_refusedIds;
    QString m_refusalMessage;
    bool m_countsVersions = false;
    bool m_brokenDates = false;
    bool m_childrenFirst = false;
    int m_pageSize = 0;
    bool m_reportIntegrity = false;
    QString m_cursorSuffix;

    QList<User> m_users;
    QHash<QString, QJsonArray> m_members;
};
