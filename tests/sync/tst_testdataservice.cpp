/*
 * Exercises a small HTTP service that stands in for the sync server, by sending it real requests
 * and comparing the answers with its own record of what happened. A fresh service and network
 * client are made before each test and deleted after it, so settings, stored records and request
 * counts do not carry over. The requests go through one blocking helper, which lets the tests read
 * as plain sequences. The tests cover storing and paging records, version conflicts, the switches
 * that make the service misbehave, and account sharing.
 */
#include "support/TestDataService.h"
#include "support/TestMain.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

// The test data service itself, driven over plain HTTP, so the engine's
// tests can trust what it stores and serves.
class TestTestDataService : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() before and cleanup() after every test function, not once for the whole
    // class.
    void init();
    void cleanup();
    void requiresBearerToken();
    void pushAssignsServerIdsAndPullServesRecords();
    void pagesFollowTheCursor();
    void olderVersionsAndForcedConflicts();
    void faultSwitches();
    void childrenFirstAndBrokenDates();
    void sharing();

private:
    // Without an HTTP answer the status stays 0, as toInt() gives for a missing attribute. A body
    // that is not a JSON object reads as an empty object, so tests that care about the difference
    // look at the raw body.
    struct Answer {
        int status = 0;
        QByteArray body;
        QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    };
    Answer send(const QByteArray& method, const QString& pathAndQuery, const QJsonObject& body = {},
                bool withToken = true);
    Answer pushChanges(const QJsonArray& changes) { return send("POST", "/sync/push", {{"changes", changes}}); }
    static QJsonObject change(const QString& type, const QString& id, int version, QJsonObject payload,
                              const QString& action = QStringLiteral("upsert"));

    // Both pointers are valid only between init() and cleanup().
    TestDataService* m_service = nullptr;
    QNetworkAccessManager* m_network = nullptr;
};

void TestTestDataService::init()
{
    m_service = new TestDataService(this);
    QVERIFY(m_service->start());
    m_network = new QNetworkAccessManager(this);
}

void TestTestDataService::cleanup()
{
    // Both objects also have the test object as parent. Deleting them here takes them off its list
    // of children, so they are not deleted a second time at the end.
    delete m_network;
    delete m_service;
}

// Sends one request and waits for its answer in a local event loop, which keeps events running
// while the test itself stands still. The path and query are joined to the base URL as text, so
// callers must percent-encode special characters themselves.
TestTestDataService::Answer TestTestDataService::send(const QByteArray& method, const QString& pathAndQuery,
                                                      const QJsonObject& body, bool withToken)
{
    QNetworkRequest request(QUrl(m_service->baseUrl().toString() + pathAndQuery));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (withToken)
        request.setRawHeader("Authorization", "Bearer " + m_service->token().toUtf8());
    // An empty object means no body at all, not the text "{}".
    const QByteArray data = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = m_network->sendCustomRequest(request, method, data);
    QEventLoop loop;
    // Connecting after the request was sent is in time, because the reply finishes only once the
    // event loop runs.
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    // The status and body have been copied by now. deleteLater() leaves the actual deletion to the
    // event loop.
    reply->deleteLater();
    return answer;
}

QJsonObject TestTestDataService::change(const QString& type, const QString& id, int version, QJsonObject payload,
                                        const QString& action)
{
    // The id goes into the payload as well as the envelope, while the version goes into the
    // envelope only. Tests that find a version in a pulled record thus show that the service
    // copied it over.
    payload.insert("client_id", id);
    return {{"entity_type", type}, {"entity_id", id}, {"action", action}, {"version", version}, {"payload", payload}};
}

void TestTestDataService::requiresBearerToken()
{
    QCOMPARE(send("GET", "/sync/pull?limit=200", {}, false).status, 401);
    m_service->setToken("other");
    // send() asks the service for its token at each call, so the changed token is picked up and
    // the request passes.
    QCOMPARE(send("GET", "/sync/pull?limit=200").status, 200);
    QCOMPARE(send("GET", "/nowhere").status, 404);
    // The refused request is counted too: one 401, one 200 and one 404 make three.
    QCOMPARE(m_service->requests().size(), 3);
    QCOMPARE(m_service->requests().at(0).status, 401);
}

void TestTestDataService::pushAssignsServerIdsAndPullServesRecords()
{
    const QJsonArray splits{QJsonObject{{"category_id", "c1"}, {"amount", -300}, {"memo", "m"}}};
    // One push mixes good, deleted and unknown entries. The answer as a whole is 200 and each
    // entry gets its own result in the same position, so the fifth, of an unknown type, fails
    // without stopping the four before it.
    const Answer pushed = pushChanges({
        change("account", "a1", 1, {{"name", "Checking"}}),
        change("recurring", "r1", 4, {{"payee", "Rent"}}),
        change("transaction", "t1", 2, {{"payee", "Shop"}, {"is_split", 1}, {"split_lines", splits}}),
        change("transaction", "t2", 1, {{"payee", "Gone"}}, "delete"),
        change("bogus", "x", 1, {}),
    });
    QCOMPARE(pushed.status, 200);
    const QJsonArray results = pushed.json().value("results").toArray();
    QCOMPARE(results.size(), 5);
    QCOMPARE(results[0].toObject().value("status").toString(), QStringLiteral("ok"));
    QCOMPARE(results[0].toObject().value("entity_id").toString(), QStringLiteral("a1"));
    const QString accountServerId = results[0].toObject().value("server_id").toString();
    QVERIFY(!accountServerId.isEmpty());
    QCOMPARE(results[4].toObject().value("status").toString(), QStringLiteral("error"));

    const QJsonObject page = send("GET", "/sync/pull?limit=200").json();
    // The default of true makes a missing has_more fail the check instead of passing as false.
    QCOMPARE(page.value("has_more").toBool(true), false);
    QVERIFY(!page.value("cursor").toString().isEmpty());
    const QJsonObject account = page.value("accounts").toArray().at(0).toObject();
    QCOMPARE(account.value("id").toString(), accountServerId);
    QCOMPARE(account.value("client_id").toString(), QStringLiteral("a1"));
    QCOMPARE(account.value("name").toString(), QStringLiteral("Checking"));
    // The payload sent for r1 had no version. The 4 was taken from the envelope.
    QCOMPARE(page.value("recurring_transactions").toArray().at(0).toObject().value("version").toInt(), 4);
    const QJsonArray transactions = page.value("transactions").toArray();
    QCOMPARE(transactions.size(), 2);
    QCOMPARE(transactions[0].toObject().value("split_lines").toArray(), splits);
    // A deleted record is still served, so that other devices can learn of the deletion. The
    // payload had no deleted_at; the service filled it in.
    QVERIFY(!transactions[1].toObject().value("deleted_at").toString().isEmpty());

    // A second push of the same row keeps its server id.
    const QJsonArray again = pushChanges({change("account", "a1", 2, {{"name", "Renamed"}})})
                                 .json().value("results").toArray();
    QCOMPARE(again[0].toObject().value("server_id").toString(), accountServerId);
    QCOMPARE(m_service->recordCount("account"), 1);
    QCOMPARE(m_service->record("account", "a1").value("name").toString(), QStringLiteral("Renamed"));
}

void TestTestDataService::pagesFollowTheCursor()
{
    QJsonArray changes;
    for (int i = 0; i < 5; ++i)
        changes.append(change("category", QStringLiteral("c%1").arg(i), 1, {}));
    pushChanges(changes);
    // The requests below ask for 200 records, but this setting caps a page at 2.
    m_service->setPageSize(2);

    QStringList seen;
    QString cursor;
    int pages = 0;
    // Starts without a cursor and then passes on the one from the page before. Five records at two
    // a page come as 2, 2 and 1, so the count ends at 3.
    for (bool more = true; more; ++pages) {
        const QString query = cursor.isEmpty() ? QStringLiteral("limit=200")
                                               : QStringLiteral("cursor=%1&limit=200").arg(cursor);
        const QJsonObject page = send("GET", "/sync/pull?" + query).json();
        for (const QJsonValue& record : page.value("categories").toArray())
            seen << record.toObject().value("client_id").toString();
        cursor = page.value("cursor").toString();
        more = page.value("has_more").toBool();
    }
    QCOMPARE(pages, 3);
    QCOMPARE(seen, QStringList({"c0", "c1", "c2", "c3", "c4"}));

    // Only changes after the cursor come next; an edit moves to the end.
    pushChanges({change("category", "c1", 1, {{"name", "edited"}})});
    // This uses the last cursor of the loop, after which nothing was left. Only the edited c1
    // follows it, although it was the second record originally.
    const QJsonObject next = send("GET", "/sync/pull?cursor=" + cursor + "&limit=200").json();
    QCOMPARE(next.value("categories").toArray().size(), 1);
    QCOMPARE(next.value("categories").toArray().at(0).toObject().value("name").toString(), QStringLiteral("edited"));
    // Both a cursor the service cannot read and a missing limit are answered with 400, not with a
    // first page.
    QCOMPARE(send("GET", "/sync/pull?cursor=nonsense&limit=200").status, 400);
    QCOMPARE(send("GET", "/sync/pull").status, 400);
}

void TestTestDataService::olderVersionsAndForcedConflicts()
{
    pushChanges({change("account", "a1", 3, {})});
    // Takes the status of the first result only, so it suits pushes of a single change. If there
    // is no result it gives empty text, which matches none of the expected values.
    const auto status = [](const Answer& answer) {
        return answer.json().value("results").toArray().at(0).toObject().value("status").toString();
    };
    QCOMPARE(status(pushChanges({change("account", "a1", 2, {})})), QStringLiteral("conflict"));
    // An equal version is accepted; only a lower one than the stored 3 is a conflict.
    QCOMPARE(status(pushChanges({change("account", "a1", 3, {})})), QStringLiteral("ok"));
    m_service->setConflictIds({"a1"});
    // Version 9 would normally win over 3, so this conflict can come only from the forced list.
    // The stored version staying at 3 shows that nothing was written.
    QCOMPARE(status(pushChanges({change("account", "a1", 9, {})})), QStringLiteral("conflict"));
    QCOMPARE(m_service->record("account", "a1").value("version").toInt(), 3);
    m_service->setConflictIds({});

    // A refusal of the service's own carries status "error" and its message.
    m_service->setRefusedIds({"a1"}, "too many accounts");
    const QJsonObject refused = pushChanges({change("account", "a1", 4, {})}).json().value("results").toArray()
                                    .at(0).toObject();
    QCOMPARE(refused.value("status").toString(), QStringLiteral("error"));
    QCOMPARE(refused.value("message").toString(), QStringLiteral("too many accounts"));
    QCOMPARE(m_service->record("account", "a1").value("version").toInt(), 3);
    // Cleared before the next step, because a1 is used again there and would still be refused.
    m_service->setRefusedIds({});

    // Counting versions: each accepted change of a stored record goes one up,
    // so the version it was sent with is then an old one.
    m_service->setCountsVersions(true);
    // The stored 3 is matched and becomes 4, so sending 3 again right after is a conflict. A new
    // record is stored with the version it was sent with and is not raised.
    QCOMPARE(status(pushChanges({change("account", "a1", 3, {})})), QStringLiteral("ok"));
    QCOMPARE(m_service->record("account", "a1").value("version").toInt(), 4);
    QCOMPARE(status(pushChanges({change("account", "a1", 3, {})})), QStringLiteral("conflict"));
    QCOMPARE(status(pushChanges({change("account", "a-new", 1, {})})), QStringLiteral("ok"));
    QCOMPARE(m_service->record("account", "a-new").value("version").toInt(), 1);
}

void TestTestDataService::faultSwitches()
{
    // The second request from here fails, and only that one: the third succeeds again without
    // resetting anything.
    m_service->failRequest(2, 500);
    QCOMPARE(send("GET", "/sync/pull?limit=200").status, 200);
    QCOMPARE(send("GET", "/sync/pull?limit=200").status, 500);
    QCOMPARE(send("GET", "/sync/pull?limit=200").status, 200);

    // Three requests have already been made, so the 1 counts from this call and means the very
    // next request.
    m_service->answerNotJson(1);
    const Answer garbled = send("GET", "/sync/pull?limit=200");
    QCOMPARE(garbled.status, 200);
    // The status is still 200, so only parsing the body reveals the fault.
    QVERIFY(QJsonDocument::fromJson(garbled.body).isNull());

    m_service->setOmitPushResults(true);
    QVERIFY(!pushChanges({change("account", "a1", 1, {})}).json().contains("results"));
    m_service->setOmitPushResults(false);
    m_service->setExtraPushResults({QJsonObject{{"status", "ok"}, {"entity_type", "account"}, {"entity_id", "zz"}}});
    // One change was pushed. Its own result and the extra one for "zz", which was not pushed, make
    // two.
    QCOMPARE(pushChanges({change("account", "a1", 1, {})}).json().value("results").toArray().size(), 2);

    m_service->setHasMoreForever(true);
    const QJsonObject endless = send("GET", "/sync/pull?limit=200").json();
    QVERIFY(endless.value("has_more").toBool());
    QVERIFY(!endless.value("cursor").toString().isEmpty());
    // Follows the cursor of the first answer to show that the flag stays true on later requests as
    // well.
    const QJsonObject stillMore = send("GET", "/sync/pull?cursor=" + endless.value("cursor").toString() + "&limit=200").json();
    QVERIFY(stillMore.value("has_more").toBool());
    m_service->setHasMoreForever(false);

    m_service->setEmptyCursorWithMore(true);
    const QJsonObject empty = send("GET", "/sync/pull?limit=200").json();
    QVERIFY(empty.value("has_more").toBool());
    // The default "x" tells an empty cursor from one that is missing or not text, which would give
    // "x" and fail.
    QCOMPARE(empty.value("cursor").toString("x"), QString());
}

void TestTestDataService::childrenFirstAndBrokenDates()
{
    pushChanges({change("account", "a1", 1, {}), change("transaction", "t1", 1, {{"date", "2024-01-02"}})});
    m_service->setChildrenFirst(true);
    // With one record per page the order becomes visible: the transaction comes first, although
    // the account was pushed before it.
    m_service->setPageSize(1);
    m_service->setBrokenDates(true);
    const QJsonObject first = send("GET", "/sync/pull?limit=200").json();
    QCOMPARE(first.value("transactions").toArray().size(), 1);
    QCOMPARE(first.value("accounts").toArray().size(), 0);
    // The date was pushed as 2024-01-02, so the service changes it while serving. The replacement
    // lies just before 2000, the range that isBrokenDate reports as broken.
    QCOMPARE(first.value("transactions").toArray().at(0).toObject().value("date").toString(),
             QStringLiteral("1999-12-31"));
    QVERIFY(first.value("has_more").toBool());
    const QJsonObject second = send("GET", "/sync/pull?cursor=" + first.value("cursor").toString() + "&limit=200").json();
    QCOMPARE(second.value("accounts").toArray().size(), 1);
    QVERIFY(!second.value("has_more").toBool());
}

void TestTestDataService::sharing()
{
    m_service->addUser("u-1", "ann@example.org", "Ann");
    m_service->addUser("u-2", "bob@example.org", "Bob");
    // The id contains a slash and a question mark, which would otherwise split the path and start
    // a query. Encoded it reads a%2Fb%3Fc and stays one segment.
    const QString account = QString::fromLatin1(QUrl::toPercentEncoding("a/b?c"));

    QCOMPARE(send("GET", "/accounts/" + account + "/members").json().value("members").toArray().size(), 0);
    // No user has this text as an id. Ann is found by her email address, with the difference in
    // case ignored.
    QCOMPARE(send("POST", "/accounts/" + account + "/share", {{"user_id", "ANN@example.org"}, {"email", "ANN@example.org"}, {"role", "member"}}).status, 201);
    QCOMPARE(send("POST", "/accounts/" + account + "/share", {{"user_id", "u-2"}, {"role", "viewer"}}).status, 201);
    const Answer twice = send("POST", "/accounts/" + account + "/share", {{"user_id", "u-2"}, {"role", "viewer"}});
    // Sharing again with the same user and role is refused with 409 and an error text, and adds no
    // second member.
    QCOMPARE(twice.status, 409);
    QVERIFY(!twice.json().value("error").toString().isEmpty());
    QCOMPARE(send("POST", "/accounts/" + account + "/share", {{"user_id", "nobody"}}).status, 404);

    const QJsonArray members = m_service->members("a/b?c");
    QCOMPARE(members.size(), 2);
    QCOMPARE(members[0].toObject().value("display_name").toString(), QStringLiteral("Ann"));
    QCOMPARE(members[1].toObject().value("role").toString(), QStringLiteral("viewer"));

    // Ann was added by email but is removed by u-1, so the membership is kept under her real user
    // id. Removing her again gives 404.
    QCOMPARE(send("DELETE", "/accounts/" + account + "/share/u-1").status, 204);
    QCOMPARE(send("DELETE", "/accounts/" + account + "/share/u-1").status, 404);
    QCOMPARE(m_service->members("a/b?c").size(), 1);
    // The path is split before it is decoded, otherwise "a/b?c" would appear as two segments here.
    QCOMPARE(m_service->requests().last().segments, QStringList({"accounts", "a/b?c", "share", "u-1"}));
}

TALLIMOR_TEST_GUILESS_MAIN(TestTestDataService)
#include "tst_testdataservice.moc"
