/*
 * Answers sync and account sharing requests over a local HTTP server, from records it holds
 * itself. handle() receives each request, checks the token, applies any planned failure and
 * otherwise passes the request to route(), then logs it with its answer. Records live in m_store
 * under their type and client id, while m_feed lists their keys by sequence number. putRecord() is
 * where both are written, so they stay in step, and pull() pages through the feed with a cursor
 * that names the last record sent.
 */
#include "support/TestDataService.h"

#include "support/TestIdentityService.h"

#include <QDateTime>
#include <QJsonDocument>
#include <algorithm>

namespace {

// The order matters: pull() uses a type's position here to pick the entry in kPageKeys, so both
// lists must run in parallel, and feedKey() reverses it to serve children before parents.
const QStringList kEntityTypes = {QStringLiteral("account"), QStringLiteral("category"),
                                  QStringLiteral("recurring"), QStringLiteral("transaction"),
                                  QStringLiteral("reconciliation")};
const QStringList kPageKeys = {QStringLiteral("accounts"), QStringLiteral("categories"),
                               QStringLiteral("recurring_transactions"), QStringLiteral("transactions"),
                               QStringLiteral("reconciliations")};

TestHttpServer::Response json(int status, const QJsonObject& body)
{
    TestHttpServer::Response response;
    response.status = status;
    response.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return response;
}

TestHttpServer::Response error(int status, const QString& text)
{
    return json(status, QJsonObject{{QStringLiteral("error"), text}});
}

// The line break keeps the two parts apart, as no entity type contains one. The same client id may
// therefore exist once under each type.
QString storeKey(const QString& entityType, const QString& clientId)
{
    return entityType + QLatin1Char('\n') + clientId;
}

QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// The key {0, 17} becomes "c0.17", followed by the suffix. parseCursor() has to accept what is
// written here.
QString cursorText(const std::pair<int, qint64>& key, const QString& suffix)
{
    return QStringLiteral("c%1.%2").arg(key.first).arg(key.second) + suffix;
}

// Reads a cursor back into the key of the last record sent. The key may be overwritten even when
// the result is false, so use it only after true.
bool parseCursor(const QString& text, const QString& suffix, std::pair<int, qint64>& key)
{
    if (text.isEmpty()) {
        // No cursor means the start of the feed. Group -1 sorts before the real groups, which
        // begin at 0.
        key = {-1, 0};
        return true;
    }
    if (!text.startsWith(QLatin1Char('c')) || !text.endsWith(suffix))
        return false;
    const QStringList parts = text.mid(1, text.size() - 1 - suffix.size()).split(QLatin1Char('.'));
    bool okGroup = false;
    bool okSeq = false;
    key = {parts.value(0).toInt(&okGroup), parts.value(1).toLongLong(&okSeq)};
    // Exactly two numbers are accepted: "c0.17" passes, "c0.17.2" and "c0.x" do not.
    return parts.size() == 2 && okGroup && okSeq;
}

}

QJsonObject TestDataService::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QJsonObject TestDataService::Request::answerJson() const
{
    return QJsonDocument::fromJson(answer).object();
}

TestDataService::TestDataService(QObject* parent)
    : QObject(parent)
    , m_http(new TestHttpServer([this](const TestHttpServer::Request& raw) { return handle(raw); }, this))
{
}

TestDataService::~TestDataService() = default;

bool TestDataService::start()
{
    return m_http->start();
}

QUrl TestDataService::baseUrl() const
{
    return m_http->baseUrl();
}

QList<TestDataService::Request> TestDataService::requestsTo(const QString& path) const
{
    QList<Request> out;
    for (const Request& request : m_requests) {
        if (request.path() == path)
            out.append(request);
    }
    return out;
}

int TestDataService::recordCount(const QString& entityType) const
{
    return int(std::count_if(m_store.cbegin(), m_store.cend(),
                             [&](const Stored& stored) { return stored.entityType == entityType; }));
}

// The record goes through served(), so a test sees it as a pull would deliver it. An unknown
// record gives an empty object.
QJsonObject TestDataService::record(const QString& entityType, const QString& clientId) const
{
    const auto found = m_store.constFind(storeKey(entityType, clientId));
    return found == m_store.cend() ? QJsonObject() : served(*found);
}

// Adds a record or replaces the one with the same type and client id, and returns its server id.
// Tests and pushOne() both store through here.
QString TestDataService::putRecord(const QString& entityType, const QJsonObject& record)
{
    Stored stored;
    stored.entityType = entityType;
    stored.clientId = record.value(QLatin1String("client_id")).toString();
    stored.version = record.value(QLatin1String("version")).toInt();
    // A missing, null or empty deleted_at all read as an empty string and count as not deleted.
    stored.deleted = !record.value(QLatin1String("deleted_at")).toString().isEmpty();
    stored.payload = record;
    stored.payload.remove(QStringLiteral("id"));
    // Records without a client id get a numbered key of their own, so that they do not replace one
    // another.
    const QString key = stored.clientId.isEmpty()
        ? storeKey(entityType, QStringLiteral("\x01no-client-id-%1").arg(++m_anonymousRecords))
        : storeKey(entityType, stored.clientId);
    const auto existing = m_store.constFind(key);
    stored.serverId = record.value(QLatin1String("id")).toString();
    // A server id in the record wins, then the one the stored record already has; only a new
    // record without one draws the next number.
    if (stored.serverId.isEmpty())
        stored.serverId = existing != m_store.cend() ? existing->serverId
                                                     : QStringLiteral("srv-%1").arg(m_nextServerId++);
    // The old feed entry has to go before the new one is added, so that a record appears once, at
    // its latest change. A record at 3 that is rewritten after sequence number 7 moves to 8, and a
    // device whose cursor stands at 7 receives it again. This also reads the old entry before the
    // insert below replaces it.
    if (existing != m_store.cend())
        m_feed.erase(existing->seq);
    stored.seq = ++m_seq;
    m_feed.emplace(stored.seq, key);
    m_store.insert(key, stored);
    return stored.serverId;
}

// n counts from the requests received so far: after four requests, 1 means the fifth. Requests of
// all kinds count, including those answered with 401.
void TestDataService::failRequest(int n, int httpStatus)
{
    m_failAt.insert(m_received + n, httpStatus);
}

void TestDataService::answerNotJson(int n)
{
    m_notJsonAt.insert(m_received + n);
}

void TestDataService::addUser(const QString& userId, const QString& email, const QString& displayName)
{
    m_users.append({userId, email, displayName});
}

QJsonArray TestDataService::members(const QString& accountId) const
{
    return m_members.value(accountId);
}

TestHttpServer::Response TestDataService::handle(const TestHttpServer::Request& raw)
{
    const int number = ++m_received;
    Request request;
    request.method = raw.method;
    request.rawPath = raw.rawPath();
    // The path is split before it is decoded, so an encoded slash inside an id stays in its
    // segment: "/accounts/a%2Fb/members" gives "accounts", "a/b" and "members".
    for (const QByteArray& segment : raw.rawPath().split('/')) {
        if (!segment.isEmpty())
            request.segments.append(QString::fromUtf8(QByteArray::fromPercentEncoding(segment)));
    }
    request.rawQuery = raw.rawQuery();
    // Like most web servers, a "+" in the query reads as a blank.
    request.query = QUrlQuery(QString::fromUtf8(QByteArray(raw.rawQuery()).replace('+', "%20")));
    if (m_keepBodies)
        request.body = raw.body;
    // The hook runs before the request is answered, so what it changes in the service already
    // shows in this answer. The request is not yet in the log at that point.
    if (m_requestHook)
        m_requestHook(request);

    TestHttpServer::Response response;
    if (!authorized(raw.header("authorization"))) {
        response = error(401, QStringLiteral("Authentication required"));
    } else if (m_failAt.contains(number)) {
        // take() removes the plan, so it fails one request and a retry gets through. The body is
        // then replaced with an empty object, leaving the status as the only sign of the error.
        response = error(m_failAt.take(number), QString());
        response.body = "{}";
    } else if (m_notJsonAt.remove(number)) {
        response.body = "<html><body>Bad gateway</body></html>";
        response.contentType = "text/html";
    } else {
        // Routing needs the body even when bodies are not kept, so it goes into a copy and the
        // logged request stays small.
        Request withBody = request;
        withBody.body = raw.body;
        response = route(withBody);
    }
    request.status = response.status;
    if (m_keepBodies)
        request.answer = response.body;
    m_requests.append(request);
    return response;
}

// Accepts either the fixed token or one that the identity service considers valid. The check for
// an empty m_token keeps a bare "Bearer " from matching when no fixed token is set.
bool TestDataService::authorized(const QByteArray& header) const
{
    if (!header.startsWith("Bearer "))
        return false;
    const QString token = QString::fromUtf8(header.mid(7));
    return (!m_token.isEmpty() && token == m_token) || (m_identity && m_identity->isValidAccessToken(token));
}

TestHttpServer::Response TestDataService::route(const Request& request)
{
    const QStringList& s = request.segments;
    if (request.method == "POST" && s == QStringList({"sync", "push"}))
        return push(request.json());
    if (request.method == "GET" && s == QStringList({"sync", "pull"}))
        return pull(request.query);
    // The size test comes first because the branches index into the segments. Removing a member
    // has a fourth segment, the user's id.
    if (s.size() >= 3 && s[0] == QLatin1String("accounts") && !s[1].isEmpty()) {
        if (request.method == "GET" && s.size() == 3 && s[2] == QLatin1String("members"))
            return listMembers(s[1]);
        if (request.method == "POST" && s.size() == 3 && s[2] == QLatin1String("share"))
            return share(s[1], request.json());
        if (request.method == "DELETE" && s.size() == 4 && s[2] == QLatin1String("share"))
            return unshare(s[1], s[3]);
    }
    return error(404, QStringLiteral("Not found"));
}

TestHttpServer::Response TestDataService::push(const QJsonObject& body)
{
    const QJsonValue changes = body.value(QLatin1String("changes"));
    // A batch of the wrong size is refused before anything is stored: 500 entries pass, 501 do
    // not.
    if (!changes.isArray() || changes.toArray().isEmpty() || changes.toArray().size() > 500)
        return error(400, QStringLiteral("changes must hold 1 to 500 entries"));
    QJsonArray results;
    // Changes are applied one by one in the order sent. A refused one gets its own result and
    // neither stops nor undoes the others, and the HTTP status remains 200.
    for (const QJsonValue& change : changes.toArray())
        results.append(pushOne(change.toObject()));
    for (const QJsonValue& extra : m_extraPushResults)
        results.append(extra);
    // The changes are stored by now; only the list of results is withheld from the answer.
    if (m_omitPushResults)
        return json(200, QJsonObject{{QStringLiteral("accepted"), results.size()}});
    return json(200, QJsonObject{{QStringLiteral("results"), results}});
}

// Checks one change, stores it if nothing speaks against it, and returns the result entry for it.
// Refusals return before putRecord(), so they leave the store and the feed as they were.
QJsonObject TestDataService::pushOne(const QJsonObject& change)
{
    const QString entityType = change.value(QLatin1String("entity_type")).toString();
    const QString entityId = change.value(QLatin1String("entity_id")).toString();
    const QString action = change.value(QLatin1String("action")).toString();
    const int version = change.value(QLatin1String("version")).toInt();
    QJsonObject result{{QStringLiteral("entity_type"), entityType}, {QStringLiteral("entity_id"), entityId}};
    const auto refuse = [&](const QString& status, const QString& message) {
        result.insert(QStringLiteral("status"), status);
        result.insert(QStringLiteral("message"), message);
        return result;
    };

    if (!kEntityTypes.contains(entityType))
        return refuse(QStringLiteral("error"), QStringLiteral("unknown entity type"));
    if (entityId.isEmpty() || (action != QLatin1String("upsert") && action != QLatin1String("delete")))
        return refuse(QStringLiteral("error"), QStringLiteral("malformed change"));
    if (m_refusedIds.contains(entityId))
        return refuse(QStringLiteral("error"), m_refusalMessage);
    const auto existing = m_store.constFind(storeKey(entityType, entityId));
    // Only an older version conflicts. With version 4 stored, a push of 3 is refused, while 4 is
    // accepted and overwrites.
    if (m_conflictIds.contains(entityId) || (existing != m_store.cend() && version < existing->version))
        return refuse(QStringLiteral("conflict"), QStringLiteral("version conflict"));

    // The change's own entity_id and version replace whatever the payload says about them.
    QJsonObject record = change.value(QLatin1String("payload")).toObject();
    record.remove(QStringLiteral("server_id"));
    record.insert(QStringLiteral("client_id"), entityId);
    // When the service counts versions, each accepted update raises the number: with 4 stored, a
    // push of 4 is kept as 5 and a push of 7 as 7. Otherwise the pushed version is kept as it is.
    const int stored = m_countsVersions && existing != m_store.cend() ? std::max(version, existing->version + 1)
                                                                      : version;
    record.insert(QStringLiteral("version"), stored);
    // A deletion keeps the record and marks it, so that later pulls can tell other devices about
    // it. A date already in the payload is left alone.
    if (action == QLatin1String("delete") && record.value(QLatin1String("deleted_at")).toString().isEmpty())
        record.insert(QStringLiteral("deleted_at"), nowText());
    // The id given out earlier overrides any in the payload. This is the last use of the found
    // entry, which putRecord() is about to replace.
    if (existing != m_store.cend())
        record.insert(QStringLiteral("id"), existing->serverId);
    result.insert(QStringLiteral("status"), QStringLiteral("ok"));
    result.insert(QStringLiteral("server_id"), putRecord(entityType, record));
    return result;
}

// The position of a record in the order being served. Normally the sequence number alone decides;
// with children first, the type comes before it, from reconciliations in group 0 up to accounts in
// group 4.
TestDataService::FeedKey TestDataService::feedKey(const Stored& stored) const
{
    if (!m_childrenFirst)
        return {0, stored.seq};
    return {int(kEntityTypes.size()) - 1 - int(kEntityTypes.indexOf(stored.entityType)), stored.seq};
}

// Returns up to limit records that come strictly after the key, in feed order. The pointers lead
// into m_store, so use them before the store changes.
QList<const TestDataService::Stored*> TestDataService::feedAfter(const FeedKey& after, int limit) const
{
    QList<const Stored*> page;
    if (!m_childrenFirst) {
        // upper_bound() skips the record the cursor names, so it is not sent twice.
        for (auto it = m_feed.upper_bound(after.first < 0 ? 0 : after.second);
             it != m_feed.end() && page.size() < limit; ++it)
            page.append(&m_store.find(it->second).value());
        return page;
    }
    QList<const Stored*> all;
    for (const auto& entry : m_feed)
        all.append(&m_store.find(entry.second).value());
    std::sort(all.begin(), all.end(),
              [this](const Stored* a, const Stored* b) { return feedKey(*a) < feedKey(*b); });
    for (const Stored* stored : all) {
        // Keys compare by group, then by sequence number: after {1, 20} come {1, 25} and {2, 3},
        // but not {0, 30}.
        if (feedKey(*stored) > after && page.size() < limit)
            page.append(stored);
    }
    return page;
}

// Puts the server id, client id and version from the stored fields back into the payload. It works
// on a copy, so the altered dates below never reach the store.
QJsonObject TestDataService::served(const Stored& stored) const
{
    QJsonObject out = stored.payload;
    out.remove(QStringLiteral("server_id"));
    out.insert(QStringLiteral("id"), stored.serverId);
    out.insert(QStringLiteral("client_id"), stored.clientId);
    out.insert(QStringLiteral("version"), stored.version);
    if (m_brokenDates) {
        for (const char* key : {"date", "next_due_date", "statement_date"}) {
            // Only dates the record already has are replaced; no type gains a field it lacks.
            if (out.contains(QLatin1String(key)))
                out.insert(QLatin1String(key), QStringLiteral("1999-12-31"));
        }
    }
    return out;
}

TestHttpServer::Response TestDataService::pull(const QUrlQuery& query)
{
    bool limitOk = false;
    int limit = query.queryItemValue(QStringLiteral("limit")).toInt(&limitOk);
    if (!limitOk || limit <= 0)
        return error(400, QStringLiteral("limit must be a positive number"));
    // The service's page size can only lower the limit: with 50 set, a request for 200 gets 50 and
    // one for 20 gets 20.
    if (m_pageSize > 0)
        limit = std::min(limit, m_pageSize);
    FeedKey after;
    // The value is fully decoded so that a suffix with characters escaped in the URL compares
    // equal to the plain one.
    if (!parseCursor(query.queryItemValue(QStringLiteral("cursor"), QUrl::FullyDecoded), m_cursorSuffix, after))
        return error(400, QStringLiteral("unknown cursor"));

    const QList<const Stored*> page = feedAfter(after, limit);
    QJsonArray arrays[5];
    for (const Stored* stored : page)
        arrays[kEntityTypes.indexOf(stored->entityType)].append(served(*stored));

    QJsonObject body;
    // All five lists are in the answer, empty ones included.
    for (int i = 0; i < 5; ++i)
        body.insert(kPageKeys[i], arrays[i]);
    // An empty page leaves the cursor where it was. From the very start it becomes {0, 0}, which
    // still lies before the first record.
    const FeedKey last = page.isEmpty() ? (after.first < 0 ? FeedKey{0, 0} : after) : feedKey(*page.last());
    // Looking one record ahead avoids an empty last page: when exactly the limit was left, this is
    // already false.
    const bool more = !feedAfter(last, 1).isEmpty();
    body.insert(QStringLiteral("cursor"), m_emptyCursorWithMore ? QString() : cursorText(last, m_cursorSuffix));
    // The two test switches claim more records whatever the feed holds.
    body.insert(QStringLiteral("has_more"), more || m_hasMoreForever || m_emptyCursorWithMore);
    if (m_reportIntegrity) {
        int categories = 0;
        // Counts the live categories of the whole store, not those of this page.
        for (const Stored& stored : m_store)
            categories += stored.entityType == QLatin1String("category") && !stored.deleted ? 1 : 0;
        body.insert(QStringLiteral("integrity"), QJsonObject{{QStringLiteral("category_count"), categories}});
    }
    return json(200, body);
}

TestHttpServer::Response TestDataService::listMembers(const QString& accountId)
{
    return json(200, QJsonObject{{QStringLiteral("members"), m_members.value(accountId)}});
}

TestHttpServer::Response TestDataService::share(const QString& accountId, const QJsonObject& body)
{
    const QString email = body.value(QLatin1String("email")).toString();
    const QString userId = body.value(QLatin1String("user_id")).toString();
    const auto user = std::find_if(m_users.cbegin(), m_users.cend(), [&](const User& candidate) {
        // An e-mail address takes precedence, ignoring case; the user id is looked at only when
        // none was sent.
        return email.isEmpty() ? candidate.id == userId : candidate.email.compare(email, Qt::CaseInsensitive) == 0;
    });
    if (user == m_users.cend())
        return error(404, QStringLiteral("No user with that e-mail address or id"));
    // The reference leads into m_members, so the append below changes the stored list, and an
    // account shared for the first time gets its entry here.
    QJsonArray& list = m_members[accountId];
    for (const QJsonValue& member : list) {
        if (member.toObject().value(QLatin1String("user_id")).toString() == user->id)
            return error(409, QStringLiteral("The account is already shared with this user"));
    }
    const QString role = body.value(QLatin1String("role")).toString();
    const QJsonObject member{{QStringLiteral("user_id"), user->id},
                             {QStringLiteral("email"), user->email},
                             {QStringLiteral("display_name"), user->displayName},
                             {QStringLiteral("role"), role},
                             {QStringLiteral("created_at"), nowText()}};
    list.append(member);
    return json(201, QJsonObject{{QStringLiteral("member"), member}});
}

TestHttpServer::Response TestDataService::unshare(const QString& accountId, const QString& userId)
{
    QJsonArray& list = m_members[accountId];
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).toObject().value(QLatin1String("user_id")).toString() == userId) {
            // Returning right after the removal means the shifted positions no longer matter.
            // Removing the same user again finds nothing and ends in the 404 below.
            list.removeAt(i);
            TestHttpServer::Response response;
            response.status = 204;
            return response;
        }
    }
    return error(404, QStringLiteral("Not a member of this account"));
}
