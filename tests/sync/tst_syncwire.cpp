/*
 * Checks the translation between local records and the JSON exchanged with the sync service,
 * without any network. Records are built in memory, turned into payloads, reshaped by asPulled
 * into what a pull would return, and read back for comparison. Small JSON literals cover odd or
 * damaged input, where the readers are expected to fall back to a fixed result such as 0, empty
 * text or an invalid date. The rest covers page handling, the pull query, push results, client ids
 * and the names of the record kinds. The tests share no state, so their order does not matter.
 */
#include "support/TestMain.h"
#include "sync/SyncWire.h"

#include <QJsonDocument>

using namespace SyncWire;

namespace {

// The trailing Z makes Qt::ISODate yield a UTC time. Text that cannot be parsed gives an invalid
// QDateTime, so a mistyped literal would change what a comparison means without any error here.
QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// What a pulled record looks like: the pushed payload plus the service's id.
QJsonObject asPulled(QJsonObject payload, const QString& serverId, int version)
{
    // A payload may already hold server_id when the record was synced before. In a pulled record
    // the same value arrives under "id", so the old key has to go first. The payload is taken by
    // value, which leaves the caller's object untouched.
    payload.remove(QStringLiteral("server_id"));
    payload.insert(QStringLiteral("id"), serverId);
    payload.insert(QStringLiteral("version"), version);
    return payload;
}

// Malformed text gives a null document and so an empty object. A typo in a literal therefore looks
// like a record with no fields, not like a parse failure.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

}

// QTest runs the private slots in the order they are declared here. A slot missing from this list
// is not run as a test.
class TestSyncWire : public QObject
{
    Q_OBJECT

private slots:
    void accountPayloadRoundTrips();
    void serverIdAndDeletionAreOptional();
    void recurringVersionAndEndDate();
    void recurringFallbacks();
    void splitLinesFollowTheSplitFlag();
    void categoryAndReconciliationRoundTrip();
    // A slot whose name ends in _data fills a table for the slot of the same name, which QTest
    // then runs once per row. Renaming one of the pair means renaming the other.
    void valueReaders_data();
    void valueReaders();
    void dateReaders_data();
    void dateReaders();
    void deletedAtSetByAnyNonEmptyText();
    void pageReading();
    void pullQueryOrder_data();
    void pullQueryOrder();
    void pushResults();
    void clientIds_data();
    void clientIds();
    void kindTable();
};

void TestSyncWire::accountPayloadRoundTrips()
{
    Account account;
    account.id = QStringLiteral("acc-1");
    account.name = QStringLiteral("Joint \"Checking\"");
    account.type = AccountType::CreditCard;
    account.currency = Currency::JPY;
    account.institution = QStringLiteral("Bank");
    account.accountNumberLast4 = QString();
    // The magnitude is 2^53 + 1. Passing through a double would turn it into -9007199254740992, so
    // the comparison after the round trip holds only if the amount stays a 64-bit integer in the
    // JSON value and in the text.
    account.startingBalance = -9007199254740993LL; // beyond double precision
    account.sortOrder = 4;
    account.isShared = true;
    account.version = 7;
    account.createdAt = utc("2024-01-02T03:04:05Z");
    // The .678 is there to be lost: times go onto the wire in whole seconds, so the value read
    // back is 03:04:05Z and differs from this one.
    account.updatedAt = utc("2024-01-03T03:04:05.678Z");

    const QJsonObject out = payload(account);
    QCOMPARE(out.value("account_type").toString(), QStringLiteral("credit_card"));
    QCOMPARE(out.value("currency").toString(), QStringLiteral("JPY"));
    // Flags travel as the number 1. toInteger() returns 0 for a JSON true, so a payload holding a
    // real boolean would fail here.
    QCOMPARE(out.value("is_shared").toInteger(), 1);
    QVERIFY(out.value("account_number_last4").isString()); // empty, but present
    QCOMPARE(out.value("updated_at").toString(), QStringLiteral("2024-01-03T03:04:05Z"));

    // Through real JSON text, as the service sees it.
    const QJsonObject wire = QJsonDocument::fromJson(QJsonDocument(out).toJson()).object();
    const Account back = readAccount(asPulled(wire, QStringLiteral("srv-9"), 7));
    QCOMPARE(back.id, account.id);
    QCOMPARE(back.serverId, QStringLiteral("srv-9"));
    QCOMPARE(back.name, account.name);
    QCOMPARE(back.type, account.type);
    QCOMPARE(back.currency, account.currency);
    QCOMPARE(back.startingBalance, account.startingBalance);
    QCOMPARE(back.sortOrder, 4);
    QCOMPARE(back.isShared, true);
    QCOMPARE(back.version, 7);
    // Nothing in the record carries a sync status. Coming from the service is what makes it
    // Synced.
    QCOMPARE(back.syncStatus, SyncStatus::Synced);
    QCOMPARE(back.createdAt, account.createdAt);
    QCOMPARE(back.updatedAt, utc("2024-01-03T03:04:05Z"));
    QVERIFY(!back.deletedAt);
}

void TestSyncWire::serverIdAndDeletionAreOptional()
{
    Transaction t;
    t.id = QStringLiteral("t1");
    t.date = QDate(2024, 5, 6);
    QJsonObject out = payload(t, {});
    QVERIFY(!out.contains("server_id"));
    QVERIFY(!out.contains("deleted_at"));
    QCOMPARE(out.value("created_at").toString(), QString()); // null time as empty text
    // The action follows the deletion flag passed in, not the payload: false gives "upsert", and
    // further down true gives "delete".
    QCOMPARE(change(Kind::Transaction, t.id, t.version, t.isDeleted(), out).value("action").toString(),
             QStringLiteral("upsert"));

    t.serverId = QStringLiteral("srv-1");
    t.deletedAt = utc("2024-06-01T00:00:00Z");
    out = payload(t, {});
    QCOMPARE(out.value("server_id").toString(), QStringLiteral("srv-1"));
    QCOMPARE(out.value("deleted_at").toString(), QStringLiteral("2024-06-01T00:00:00Z"));
    // A deletion still sends the whole payload next to the "delete" action. The version is passed
    // separately as 3, so the envelope takes it from the argument.
    const QJsonObject c = change(Kind::Transaction, t.id, 3, t.isDeleted(), out);
    QCOMPARE(c.value("action").toString(), QStringLiteral("delete"));
    QCOMPARE(c.value("entity_type").toString(), QStringLiteral("transaction"));
    QCOMPARE(c.value("entity_id").toString(), QStringLiteral("t1"));
    QCOMPARE(c.value("version").toInt(), 3);
    QCOMPARE(c.value("payload").toObject(), out);
}

void TestSyncWire::recurringVersionAndEndDate()
{
    RecurringTransaction item;
    item.id = QStringLiteral("r1");
    item.version = 5;
    item.frequency = Frequency::SemiAnnual;
    item.startDate = QDate(2024, 1, 1);
    item.nextDueDate = QDate(2024, 7, 1);
    QJsonObject out = payload(item);
    // Recurring items keep their version out of the payload; it travels only in the surrounding
    // change, which is checked a few lines below with 5. An unset end date leaves its key out
    // entirely.
    QVERIFY(!out.contains("version"));
    QVERIFY(!out.contains("end_date"));
    QCOMPARE(out.value("frequency").toString(), QStringLiteral("semi_annual"));
    QCOMPARE(change(Kind::Recurring, item.id, item.version, false, out).value("version").toInt(), 5);

    item.endDate = QDate(2025, 1, 1);
    out = payload(item);
    QCOMPARE(out.value("end_date").toString(), QStringLiteral("2025-01-01"));

    // The pulled form carries the version for recurring items too.
    const RecurringTransaction back = readRecurring(asPulled(out, QStringLiteral("s"), 5), std::nullopt);
    // The payload had no version, so this 5 comes from the one asPulled added, as a service would.
    QCOMPARE(back.version, 5);
    QCOMPARE(back.endDate, std::optional<QDate>(QDate(2025, 1, 1)));
    QCOMPARE(back.nextDueDate, QDate(2024, 7, 1));
    QCOMPARE(back.frequency, Frequency::SemiAnnual);
}

void TestSyncWire::recurringFallbacks()
{
    const QJsonObject bare = parse(R"({"id":"s","client_id":"r1","next_due_date":"2024-07-01"})");
    // With no local record to fall back on, missing fields get fixed defaults: no lead days, an
    // interval of 1, and days 1 and 15 for the semimonthly pair.
    const RecurringTransaction fresh = readRecurring(bare, std::nullopt);
    QCOMPARE(fresh.leadDays, 0);
    QCOMPARE(fresh.intervalCount, 1);
    QCOMPARE(fresh.semimonthlyDay1, 1);
    QCOMPARE(fresh.semimonthlyDay2, 15);
    QCOMPARE(fresh.version, 0);

    RecurringTransaction local;
    local.leadDays = 3;
    local.intervalCount = 2;
    local.semimonthlyDay1 = 5;
    // Zero is chosen on purpose. The local 0 must survive as a real value and must not be taken
    // for "missing" and replaced by 15.
    local.semimonthlyDay2 = 0;
    local.memo = QStringLiteral("local memo");
    const RecurringTransaction kept = readRecurring(bare, local);
    QCOMPARE(kept.leadDays, 3);
    QCOMPARE(kept.intervalCount, 2);
    QCOMPARE(kept.semimonthlyDay1, 5);
    QCOMPARE(kept.semimonthlyDay2, 0);
    QCOMPARE(kept.memo, QString()); // only those four fall back

    // Present but unreadable is 0, not the fallback.
    const QJsonObject odd = parse(R"({"interval_count":"2","lead_days":1.5})");
    // The local record has an interval of 2 and the text also says 2, so a result of 0 shows that
    // neither the text nor the fallback was used. The same goes for 1.5 lead days against the
    // local 3.
    QCOMPARE(readRecurring(odd, local).intervalCount, 0);
    QCOMPARE(readRecurring(odd, local).leadDays, 0);
}

void TestSyncWire::splitLinesFollowTheSplitFlag()
{
    SplitLine a;
    a.categoryId = QStringLiteral("c1");
    a.amount = -1500;
    a.memo = QStringLiteral("food");
    SplitLine b;
    b.categoryId = QStringLiteral("c2");
    b.amount = -500;

    Transaction t;
    t.id = QStringLiteral("t1");
    // The flag decides, not the list: two lines are passed in, yet an unsplit transaction sends no
    // split_lines key.
    QVERIFY(!payload(t, {a, b}).contains("split_lines"));
    t.isSplit = true;
    QCOMPARE(payload(t, {}).value("split_lines").toArray().size(), 0);
    // A missing key would also give an array of size 0, so this second check is needed to show
    // that an empty array is really sent.
    QVERIFY(payload(t, {}).value("split_lines").isArray());

    t.createdAt = utc("2024-01-01T10:00:00Z");
    t.updatedAt = utc("2024-01-02T10:00:00Z");
    const QJsonObject pulled = asPulled(payload(t, {a, b}), QStringLiteral("s1"), 1);
    const Transaction back = readTransaction(pulled);
    QVERIFY(back.isSplit);
    const QList<SplitLine> lines = readSplitLines(pulled, back);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].categoryId, QStringLiteral("c1"));
    QCOMPARE(lines[0].amount, -1500);
    QCOMPARE(lines[0].memo, QStringLiteral("food"));
    QCOMPARE(lines[1].amount, -500);
    // Lines carry no owner or times of their own on the way in. They take the transaction's id and
    // its two timestamps, which is why readSplitLines needs the transaction that was read first.
    QCOMPARE(lines[0].transactionId, QStringLiteral("t1"));
    QCOMPARE(lines[0].createdAt, t.createdAt);
    QCOMPARE(lines[1].updatedAt, t.updatedAt);
    // No id was set on either line, yet both come back with different ones of 36 characters, the
    // length of a UUID written without braces. Line ids therefore cannot be used to match lines
    // across a round trip.
    QCOMPARE(lines[0].id.size(), 36);
    QVERIFY(lines[0].id != lines[1].id);

    // Lines of an unsplit record are not read.
    QJsonObject unsplit = pulled;
    // Only the flag is switched off; the two lines are still in the record. They must be ignored
    // all the same.
    unsplit.insert("is_split", 0);
    QVERIFY(readSplitLines(unsplit, readTransaction(unsplit)).isEmpty());
}

void TestSyncWire::categoryAndReconciliationRoundTrip()
{
    Category c;
    c.id = QStringLiteral("cat");
    c.name = QStringLiteral("Fuel");
    c.type = CategoryType::Income;
    c.parentId = QStringLiteral("parent");
    c.isTaxRelevant = true;
    c.taxCategory = QStringLiteral("T1");
    c.icon = QStringLiteral("car");
    c.color = QStringLiteral("#112233");
    c.isDefault = true;
    c.accountId = QStringLiteral("acc");
    c.version = 2;
    const Category cb = readCategory(asPulled(payload(c), QStringLiteral("s"), 2));
    QCOMPARE(cb.name, c.name);
    QCOMPARE(cb.type, c.type);
    QCOMPARE(cb.parentId, c.parentId);
    QCOMPARE(cb.isTaxRelevant, true);
    QCOMPARE(cb.taxCategory, c.taxCategory);
    QCOMPARE(cb.icon, c.icon);
    QCOMPARE(cb.color, c.color);
    QCOMPARE(cb.isDefault, true);
    QCOMPARE(cb.accountId, c.accountId);

    Reconciliation r;
    r.id = QStringLiteral("rec");
    r.accountId = QStringLiteral("acc");
    // A leap day, which shows that the date passes through text without shifting or becoming
    // invalid.
    r.statementDate = QDate(2024, 2, 29);
    r.statementBalance = 123456;
    r.reconciledBalance = -7;
    r.completedAt = utc("2024-03-01T12:00:00Z");
    const QJsonObject out = payload(r);
    QCOMPARE(out.value("statement_date").toString(), QStringLiteral("2024-02-29"));
    const Reconciliation rb = readReconciliation(asPulled(out, QStringLiteral("s"), 1));
    QCOMPARE(rb.statementDate, r.statementDate);
    QCOMPARE(rb.statementBalance, r.statementBalance);
    QCOMPARE(rb.reconciledBalance, r.reconciledBalance);
    QCOMPARE(rb.completedAt, r.completedAt);
}

void TestSyncWire::valueReaders_data()
{
    // A row holds one JSON value and what the four readers must make of it. The same value is
    // given to all four, so a row also shows which types a reader refuses.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("boolean");
    QTest::addColumn<qint64>("money");
    QTest::addColumn<int>("integer");
    QTest::addColumn<QString>("text");

    // A JSON true counts as a flag only. The number readers give 0 for it, not 1.
    QTest::newRow("true") << QByteArray("true") << true << qint64(0) << 0 << QString();
    QTest::newRow("false") << QByteArray("false") << false << qint64(0) << 0 << QString();
    QTest::newRow("one") << QByteArray("1") << true << qint64(1) << 1 << QString();
    QTest::newRow("one point zero") << QByteArray("1.0") << true << qint64(1) << 1 << QString();
    // A fraction is refused outright, not rounded: 12.5 gives 0 as money and as an integer, and
    // false as a flag. 1.0 in the row above is whole and reads as 1.
    QTest::newRow("fraction") << QByteArray("12.5") << false << qint64(0) << 0 << QString();
    QTest::newRow("zero") << QByteArray("0") << false << qint64(0) << 0 << QString();
    QTest::newRow("cents") << QByteArray("1250") << true << qint64(1250) << 1250 << QString();
    // 2^32 fits the 64-bit money value but not an int, so readInt gives 0 where readMoney gives
    // the full number. As a flag it is simply a whole number other than zero.
    QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << true << qint64(4294967296LL) << 0 << QString();
    // Quoted numbers are not converted. Only readText accepts this value.
    QTest::newRow("string one") << QByteArray("\"1\"") << false << qint64(0) << 0 << QStringLiteral("1");
    QTest::newRow("null") << QByteArray("null") << false << qint64(0) << 0 << QString();
    QTest::newRow("array") << QByteArray("[1]") << false << qint64(0) << 0 << QString();
}

void TestSyncWire::valueReaders()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, boolean);
    QFETCH(qint64, money);
    QFETCH(int, integer);
    QFETCH(QString, text);
    // A QJsonDocument holds an array or an object, not a lone value, so the value is wrapped in
    // brackets and taken out again.
    const QJsonValue value = QJsonDocument::fromJson("[" + json + "]").array().at(0);
    QCOMPARE(readBool(value), boolean);
    QCOMPARE(readMoney(value), money);
    QCOMPARE(readInt(value), integer);
    QCOMPARE(readText(value), text);
}

void TestSyncWire::dateReaders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("broken");

    QTest::newRow("iso") << QStringLiteral("2024-03-05") << QDate(2024, 3, 5) << false;
    // The day is kept as written and not moved to local time. One hour east of UTC this moment is
    // already 00:30 on 6 March, yet the result must be 5 March.
    QTest::newRow("date-time") << QStringLiteral("2024-03-05T23:30:00Z") << QDate(2024, 3, 5) << false;
    // Text in another form gives a null date, and a null date counts as broken, just like the
    // empty text below.
    QTest::newRow("us form") << QStringLiteral("03/05/2024") << QDate() << true;
    QTest::newRow("empty") << QString() << QDate() << true;
    // The limit lies between this row and the next. A date before 2000 is still read correctly but
    // is reported as broken; 1 January 2000 is the first one accepted.
    QTest::newRow("last broken day") << QStringLiteral("1999-12-31") << QDate(1999, 12, 31) << true;
    QTest::newRow("first good day") << QStringLiteral("2000-01-01") << QDate(2000, 1, 1) << false;
}

void TestSyncWire::dateReaders()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(bool, broken);
    QCOMPARE(readDate(text), date);
    QCOMPARE(isBrokenDate(readDate(text)), broken);
}

void TestSyncWire::deletedAtSetByAnyNonEmptyText()
{
    QVERIFY(!readAccount(parse(R"({"deleted_at":""})")).deletedAt);
    QVERIFY(!readAccount(parse(R"({"deleted_at":5})")).deletedAt);
    // Any non-empty text marks the record as deleted, even if it holds no readable time. The
    // optional is then set but contains an invalid QDateTime, so code that uses the time must
    // check isValid() as well. An empty text or a number leaves the record undeleted.
    const Account unparsable = readAccount(parse(R"({"deleted_at":"soon"})"));
    QVERIFY(unparsable.deletedAt);
    QVERIFY(!unparsable.deletedAt->isValid());
    QCOMPARE(*readAccount(parse(R"({"deleted_at":"2024-01-01T00:00:00Z"})")).deletedAt,
             utc("2024-01-01T00:00:00Z"));
    QVERIFY(!readAccount(parse(R"({"created_at":"nonsense"})")).createdAt.isValid());
}

void TestSyncWire::pageReading()
{
    const QJsonObject both = parse(R"({"recurring_transactions":[{"id":"a"}],"recurring":[{"id":"b"},{"id":"c"}]})");
    // When both keys are present the newer one wins alone: 1 record, not the 3 that merging would
    // give. The older "recurring" key is used only in its absence.
    QCOMPARE(pageRecords(both, Kind::Recurring).size(), 1);
    const QJsonObject older = parse(R"({"recurring":[{"id":"b"},{"id":"c"}]})");
    QCOMPARE(pageRecords(older, Kind::Recurring).size(), 2);
    QCOMPARE(pageRecords(parse(R"({"accounts":{"id":"x"}})"), Kind::Account).size(), 0);
    QCOMPARE(pageRecords(parse(R"({})"), Kind::Transaction).size(), 0);

    QVERIFY(pageHasMore(parse(R"({"has_more":true})")));
    // Only a JSON true means more pages. This is stricter than readBool, which takes 1 as true.
    QVERIFY(!pageHasMore(parse(R"({"has_more":1})")));
    QVERIFY(!pageHasMore(parse(R"({"has_more":"true"})")));
    QVERIFY(!pageHasMore(parse(R"({})")));
    QCOMPARE(pageCursor(parse(R"({"cursor":"abc"})")), QStringLiteral("abc"));
    // A cursor that is not text reads as empty, and pullQuery leaves an empty cursor out of the
    // request.
    QCOMPARE(pageCursor(parse(R"({"cursor":12})")), QString());
}

void TestSyncWire::pullQueryOrder_data()
{
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("no cursor") << QString() << "limit=200";
    QTest::newRow("plain") << "c-7" << "cursor=c-7&limit=200";
    // The cursor is opaque: it must come back to the service exactly.
    QTest::newRow("base64") << "ab+c/d==" << "cursor=ab%2Bc%2Fd%3D%3D&limit=200";
    // An unencoded %41 would reach the service as the letter A, and a bare & would end the value
    // early. Both characters are escaped, giving %25 and %26.
    QTest::newRow("percent") << "p%41q&r" << "cursor=p%2541q%26r&limit=200";
}

void TestSyncWire::pullQueryOrder()
{
    QFETCH(QString, cursor);
    QFETCH(QString, encoded);
    QCOMPARE(pullQuery(cursor).toString(QUrl::FullyEncoded), encoded);
    QUrl url(QStringLiteral("http://127.0.0.1/sync/pull"));
    url.setQuery(pullQuery(cursor));
    // Reads the query back as a receiver would, after it has passed through a QUrl. This catches
    // double encoding, which the text comparison above would not show at the receiving end.
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("cursor"), QUrl::FullyDecoded), cursor);
}

void TestSyncWire::pushResults()
{
    // An answer without a results array gives an empty list, so the caller has to tell "no
    // results" apart from success.
    QVERIFY(readPushResults(parse(R"({"accepted":3})")).isEmpty());
    const QList<PushResult> results = readPushResults(parse(
        R"({"results":[{"status":"ok","entity_type":"account","entity_id":"a","server_id":"s"},
                       {"status":"conflict","message":"stale"},{}]})"));
    QCOMPARE(results.size(), 3);
    QVERIFY(results[0].ok());
    QCOMPARE(results[0].entityType, QStringLiteral("account"));
    QCOMPARE(results[0].entityId, QStringLiteral("a"));
    QCOMPARE(results[0].serverId, QStringLiteral("s"));
    QVERIFY(!results[1].ok());
    QCOMPARE(results[1].message, QStringLiteral("stale"));
    // An empty entry is kept in the list and counts as not ok. Only a status of "ok" succeeds
    // here, and a missing one is a failure.
    QVERIFY(!results[2].ok());
}

void TestSyncWire::clientIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("uuid") << QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e") << true;
    QTest::newRow("sample") << QStringLiteral("sample-acc_1.v2") << true;
    QTest::newRow("64") << QString(64, QLatin1Char('a')) << true;
    // The longest accepted id has 64 characters; one more is refused.
    QTest::newRow("65") << QString(65, QLatin1Char('a')) << false;
    QTest::newRow("quote") << QStringLiteral("a'; DROP TABLE accounts;--") << false;
    QTest::newRow("slash") << QStringLiteral("../x") << false;
    QTest::newRow("space") << QStringLiteral("a b") << false;
    // The last character is a letter in Unicode but not in ASCII, so a check built on
    // QChar::isLetter() alone would wrongly let it through.
    QTest::newRow("non-ascii") << QStringLiteral("caf\u00e9") << false;
    QTest::newRow("empty") << QString() << false;
    // Ids made only of dots are refused, since "." and ".." have a special meaning as path
    // segments. The final row shows that leading dots are fine once another character follows.
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("two dots") << QStringLiteral("..") << false;
    QTest::newRow("only dots") << QStringLiteral("....") << false;
    QTest::newRow("dots and more") << QStringLiteral("..a") << true;
}

void TestSyncWire::clientIds()
{
    QFETCH(QString, id);
    QFETCH(bool, acceptable);
    QCOMPARE(isAcceptableClientId(id), acceptable);
}

void TestSyncWire::kindTable()
{
    QStringList types;
    for (Kind kind : kinds())
        types << entityType(kind);
    // The order is checked along with the names. Account stands before category and
    // reconciliation, both of which carry an account id.
    QCOMPARE(types, QStringList({"account", "category", "recurring", "transaction", "reconciliation"}));
    // Recurring is the irregular one: its entity type is "recurring", while the page key and the
    // table name are both "recurring_transactions".
    QCOMPARE(pageKey(Kind::Recurring), QStringLiteral("recurring_transactions"));
    QCOMPARE(tableName(Kind::Recurring), QStringLiteral("recurring_transactions"));
    QCOMPARE(kindFromEntityType(QStringLiteral("reconciliation")), std::optional<Kind>(Kind::Reconciliation));
    // The match is exact, so neither the plural form used as a page key nor a capital letter is
    // accepted.
    QVERIFY(!kindFromEntityType(QStringLiteral("accounts")));
    QVERIFY(!kindFromEntityType(QStringLiteral("Account")));
}

// The class uses Q_OBJECT inside a .cpp, so its generated meta-object code has to be included
// after the class, at the end of this same file.
TALLIMOR_TEST_GUILESS_MAIN(TestSyncWire)
#include "tst_syncwire.moc"
