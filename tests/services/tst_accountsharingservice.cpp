/*
 * Runs the sharing service against a test data service over HTTP and checks both what the caller
 * gets back and which request went out. init builds the chain from the data service through the
 * API client to the object under test, and cleanup takes it down from the other end. Three helpers
 * turn the callback calls into blocking ones, so a test can read an answer and then look at the
 * last recorded request. With a new data service for each test and data row, members and recorded
 * requests start out empty.
 */
#include "services/AccountSharingService.h"
#include "support/TestDataService.h"
#include "support/TestMain.h"

#include <QuorAccount/ApiClient.h>

#include <QSignalSpy>

// The sharing backend over real HTTP against the test data service.
class TestAccountSharingService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsMembers();
    void sharesByEmailAndByUserId();
    void shareErrors_data();
    void shareErrors();
    void removesMembers();
    void idsAreOnePathSegment_data();
    void idsAreOnePathSegment();
    void unusableIdsSendNothing_data();
    void unusableIdsSendNothing();
    void emptyCallbacksAreSkipped();

private:
    QList<QuorAccount::ShareMember> list(const QString& accountId);
    std::pair<bool, QString> share(const QString& accountId, const QString& identifier, const QString& role);
    bool remove(const QString& accountId, const QString& userId);

    TestDataService* m_service = nullptr;
    QuorAccount::ApiClient* m_api = nullptr;
    AccountSharingService* m_sharing = nullptr;
};

void TestAccountSharingService::init()
{
    m_service = new TestDataService(this);
    QVERIFY(m_service->start());
    m_service->addUser("u-ann", "ann@example.org", "Ann");
    m_service->addUser("u-bob", "bob@example.org", "Bob");
    m_api = new QuorAccount::ApiClient(this);
    m_api->setBaseUrl(m_service->baseUrl());
    // The lambda copies the pointer instead of reaching through this. It asks for the token when
    // the client needs one, so the client keeps no copy taken at setup.
    TestDataService* service = m_service;
    m_api->setTokenSource([service] { return service->token(); });
    m_sharing = new AccountSharingService(m_api, this);
}

void TestAccountSharingService::cleanup()
{
    // Each object goes before the one it uses: the sharing service holds the client, whose token
    // source holds the data service. They are children of this test object too, but deleting a
    // child takes it off its parent's list, so none is deleted twice.
    delete m_sharing;
    delete m_api;
    delete m_service;
}

QList<QuorAccount::ShareMember> TestAccountSharingService::list(const QString& accountId)
{
    QList<QuorAccount::ShareMember> result;
    // Kept apart from the result, because an empty list is a valid answer.
    bool called = false;
    m_sharing->listMembers(accountId, [&](QList<QuorAccount::ShareMember> members) {
        result = members;
        called = true;
    });
    // qWaitFor runs the event loop, without which no reply could arrive. After 10 seconds the
    // caller gets the empty list, and the warning tells it from a real one.
    if (!QTest::qWaitFor([&] { return called; }, 10000))
        qWarning("listMembers did not answer");
    return result;
}

std::pair<bool, QString> TestAccountSharingService::share(const QString& accountId, const QString& identifier,
                                                          const QString& role)
{
    // Empty until the callback runs, which tells "no answer yet" from an answer of false.
    std::optional<std::pair<bool, QString>> result;
    m_sharing->shareWith(accountId, identifier, role, [&](bool ok, QString error) { result = {ok, error}; });
    // No answer in time reads as a failure below.
    static_cast<void>(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    // "no answer" matches none of the expected texts, so a timeout fails the comparison and shows
    // its cause.
    return result.value_or(std::pair<bool, QString>(false, QStringLiteral("no answer")));
}

bool TestAccountSharingService::remove(const QString& accountId, const QString& userId)
{
    std::optional<bool> result;
    m_sharing->removeShare(accountId, userId, [&](bool ok) { result = ok; });
    static_cast<void>(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    // A missing answer counts as a removal that failed.
    return result.value_or(false);
}

void TestAccountSharingService::listsMembers()
{
    // An account the service knows no members of gives an empty list.
    QVERIFY(list("acc-1").isEmpty());
    // One complete member, one with a missing name and numbers in place of texts, and one entry
    // that is no object.
    m_service->setMembers("acc-1", {
        QJsonObject{{"user_id", "u-ann"}, {"email", "ann@example.org"}, {"display_name", "Ann"},
                    {"role", "member"}, {"created_at", "2024-01-01T00:00:00Z"}},
        QJsonObject{{"user_id", "u-bob"}, {"email", "bob@example.org"}, {"role", 3}, {"created_at", 1704067200}},
        QJsonValue("not a member object"),
    });
    const QList<QuorAccount::ShareMember> members = list("acc-1");
    // The odd entries are kept as members with empty fields, so the count matches what the service
    // sent.
    QCOMPARE(members.size(), 3);
    QCOMPARE(members[0].id, QStringLiteral("u-ann"));
    QCOMPARE(members[0].userId, QStringLiteral("u-ann"));
    QCOMPARE(members[0].email, QStringLiteral("ann@example.org"));
    QCOMPARE(members[0].displayName, QStringLiteral("Ann"));
    QCOMPARE(members[0].role, QStringLiteral("member"));
    QCOMPARE(members[0].createdAt, QStringLiteral("2024-01-01T00:00:00Z"));
    QCOMPARE(members[1].displayName, QString());
    // The number 3 is not turned into "3": a value that is no string reads as empty, and so does
    // the numeric time below.
    QCOMPARE(members[1].role, QString());
    QCOMPARE(members[1].createdAt, QString());
    QCOMPARE(members[2].id, QString());
    QVERIFY(m_service->requests().last().query.isEmpty());

    // A failed listing is an empty list.
    m_service->failRequest(1, 500);
    // The members set above are still there; the failure alone makes the list empty.
    QVERIFY(list("acc-1").isEmpty());
}

void TestAccountSharingService::sharesByEmailAndByUserId()
{
    QCOMPARE(share("acc-1", "ann@example.org", "viewer"), std::make_pair(true, QString()));
    const QJsonObject byEmail = m_service->requests().last().json();
    // An address is sent both as email and as user_id. The whole object is compared, so an
    // additional field would fail the test.
    QCOMPARE(byEmail, QJsonObject({{"email", "ann@example.org"}, {"user_id", "ann@example.org"}, {"role", "viewer"}}));

    QCOMPARE(share("acc-1", "u-bob", QString()), std::make_pair(true, QString()));
    const QJsonObject byId = m_service->requests().last().json();
    // A plain user id is sent without an email field, and an empty role becomes "member".
    QCOMPARE(byId, QJsonObject({{"user_id", "u-bob"}, {"role", "member"}}));

    const QList<QuorAccount::ShareMember> members = list("acc-1");
    QCOMPARE(members.size(), 2);
    // The name comes from the user added in init, so the service has matched the address to that
    // user.
    QCOMPARE(members[0].displayName, QStringLiteral("Ann"));
    QCOMPARE(members[1].role, QStringLiteral("member"));
}

void TestAccountSharingService::shareErrors_data()
{
    QTest::addColumn<QString>("identifier");
    // 0 leaves the service to refuse on its own; another value forces that status on the request.
    QTest::addColumn<int>("failStatus");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown user") << "nobody@example.org" << 0 << "No user with that e-mail address or id";
    QTest::newRow("already a member") << "u-ann" << 0 << "The account is already shared with this user";
    // Without a text from the service, the message is built from the status.
    QTest::newRow("403 without text") << "u-bob" << 403 << "Failed to share account (HTTP 403)";
}

void TestAccountSharingService::shareErrors()
{
    QFETCH(QString, identifier);
    QFETCH(int, failStatus);
    QFETCH(QString, error);
    // Makes "u-ann" a member beforehand, which the second row needs to be refused.
    m_service->setMembers("acc-1", {QJsonObject{{"user_id", "u-ann"}}});
    if (failStatus)
        m_service->failRequest(1, failStatus);
    QCOMPARE(share("acc-1", identifier, "member"), std::make_pair(false, error));
}

void TestAccountSharingService::removesMembers()
{
    QVERIFY(share("acc-1", "u-ann", "member").first);
    QVERIFY(remove("acc-1", "u-ann"));
    QCOMPARE(m_service->requests().last().method, QByteArray("DELETE"));
    QCOMPARE(m_service->requests().last().path(), QStringLiteral("/accounts/acc-1/share/u-ann"));
    QVERIFY(list("acc-1").isEmpty());
    // The first removal took the member away, so the same request now fails.
    QVERIFY(!remove("acc-1", "u-ann"));
}

void TestAccountSharingService::idsAreOnePathSegment_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("user");
    QTest::newRow("slash, query, fragment, blank") << "a/b?c#d %e" << "u/../x";
    // "%2E%2E" already looks encoded. It must arrive as these six characters, so the percent signs
    // themselves have to be encoded; otherwise it would be read as "..".
    QTest::newRow("percent signs") << "100%" << "%2E%2E";
    // Dots beside other characters are ordinary ids, unlike the ids made only of dots that
    // unusableIdsSendNothing covers.
    QTest::newRow("dots among other characters") << "..a" << "a..";
}

void TestAccountSharingService::idsAreOnePathSegment()
{
    QFETCH(QString, account);
    QFETCH(QString, user);
    // Registered under the odd id, so that sharing with it can succeed.
    m_service->addUser(user, "odd@example.org", "Odd");
    QVERIFY(share(account, user, "member").first);
    // The slash in "a/b?c#d %e" must not split the id, nor the question mark start a query: the
    // service has to see three segments with the id whole in the middle.
    QCOMPARE(m_service->requests().last().segments, QStringList({"accounts", account, "share"}));
    QCOMPARE(list(account).size(), 1);
    QCOMPARE(m_service->requests().last().segments, QStringList({"accounts", account, "members"}));
    QVERIFY(remove(account, user));
    QCOMPARE(m_service->requests().last().segments, QStringList({"accounts", account, "share", user}));
}

void TestAccountSharingService::unusableIdsSendNothing_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << ".";
    QTest::newRow("two dots") << "..";
    QTest::newRow("three dots") << "...";
}

void TestAccountSharingService::unusableIdsSendNothing()
{
    QFETCH(QString, id);
    // A path such as "/accounts/../share/." climbs to another resource: no
    // such request may leave. Each call still answers, later, like a request
    // that failed.
    m_service->setMembers("acc-1", {QJsonObject{{"user_id", "u-ann"}}});
    // Becomes true only when the callback has run and brought an empty list.
    bool listed = false;
    m_sharing->listMembers(id, [&](QList<QuorAccount::ShareMember> members) { listed = members.isEmpty(); });
    // Still false right after the call: the callback must not run before listMembers returns.
    QVERIFY(!listed);
    QTRY_VERIFY(listed);
    // Nothing was sent, so there is no status to report and the text carries 0.
    QCOMPARE(share(id, "u-bob", "member"), std::make_pair(false, QStringLiteral("Failed to share account (HTTP 0)")));
    QCOMPARE(share("acc-1", id, "member").first, false);
    QVERIFY(!remove("acc-1", id));
    QVERIFY(!remove(id, "u-ann"));
    // The id is tried as account, as user and as both, since each is a path segment of its own.
    QVERIFY(!remove(id, id));
    QVERIFY(m_service->requests().isEmpty());
    // The member set at the start is still there.
    QCOMPARE(m_service->members("acc-1").size(), 1);
}

void TestAccountSharingService::emptyCallbacksAreSkipped()
{
    // An empty callback is skipped; the request still goes out.
    m_sharing->removeShare("acc-1", "u-ann", {});
    // With no callback to wait for, the recorded request is the only sign that the call did its
    // work.
    QTRY_COMPARE(m_service->requests().size(), 1);
}

TALLIMOR_TEST_GUILESS_MAIN(TestAccountSharingService)
#include "tst_accountsharingservice.moc"
