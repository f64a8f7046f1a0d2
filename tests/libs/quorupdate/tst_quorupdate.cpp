/*
 * Checks the update client, its version ordering and its dialogs against a local HTTP server that
 * plays the update feed. Each feed test puts a body in m_feed and a code in m_status, then starts
 * a check with config(), which claims that version 1.1.5 is running. Results come back as Client
 * signals, or through the callbacks of a StatusHandler when the check was started by hand. The
 * server is started once in initTestCase and shared, so a test must set both fields before its
 * check or it gets the answer of the test before.
 */
#include "support/TestMain.h"

#include <QuorUpdate/Client.h>
#include <QuorUpdate/UpdateDialog.h>
#include <QuorUpdate/UpdateWindows.h>
#include <QuorUpdate/Version.h>
#include <QuorUpdate/WhatsNewDialog.h>

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QLabel>
#include <QSignalSpy>
#include <QTextBrowser>

using namespace QuorUpdate;

// Lets QVariant hold an Artifact, which feedCheck needs to read the signal argument back out of
// the spy.
Q_DECLARE_METATYPE(QuorUpdate::Artifact)

class TestQuorUpdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void versionComparisons_data();
    void versionComparisons();
    void feedCheck_data();
    void feedCheck();
    void insecureFeedIsNotFetched();
    void manualCheckReports_data();
    void manualCheckReports();
    void releaseNotesOfRunningVersion();

private:
    // Valid only after initTestCase, since the feed address contains the port chosen there.
    Config config() const;

    QHttpServer m_server;
    quint16 m_port = 0;
    QByteArray m_feed;
    QHttpServerResponder::StatusCode m_status = QHttpServerResponder::StatusCode::Ok;
    int m_requests = 0;
};

void TestQuorUpdate::initTestCase()
{
    qRegisterMetaType<Artifact>();
    // Answers any path with the same body and status, so these tests do not check which file below
    // the feed address the client asks for.
    m_server.setMissingHandler([this](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        ++m_requests;
        QHttpServerResponse(QByteArrayLiteral("application/json"), m_feed, m_status).write(std::move(responder));
    });
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
    QVERIFY(m_port != 0);
}

Config TestQuorUpdate::config() const
{
    // The version given here is the pivot of the feed tables: 1.2.0 is offered, while 1.1.5 and
    // 1.0.0 are not. Changing it means changing the rows and the release notes test too.
    return {QStringLiteral("tallimor"), QStringLiteral("stable"),
            QUrl(QStringLiteral("http://127.0.0.1:%1/tallimor/stable/").arg(m_port)), QStringLiteral("1.1.5")};
}

void TestQuorUpdate::versionComparisons_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("equal");
    QTest::newRow("patch") << "1.1.4" << "1.1.5" << true << false;
    // Compared as text, "1.1.10" would sort below "1.1.9" because '1' comes before '9'.
    QTest::newRow("numeric, not text") << "1.1.9" << "1.1.10" << true << false;
    QTest::newRow("minor beats patch") << "1.2.0" << "1.1.9" << false << false;
    QTest::newRow("major") << "2.0.0" << "10.0.0" << true << false;
    QTest::newRow("equal") << "1.2.0" << "1.2.0" << false << true;
    QTest::newRow("missing parts are zero") << "1.2" << "1.2.0" << false << true;
    QTest::newRow("spaces ignored") << " 1.2.0 " << "1.2.0" << false << true;
    // An empty version ranks below even 0.0.0, so it is distinct from a version whose parts are
    // all zero.
    QTest::newRow("empty below any") << "" << "0.0.0" << true << false;
    QTest::newRow("malformed below any") << "1.x.0" << "0.0.1" << true << false;
    // A fourth part makes the whole text malformed. If it were just cut off, 1.2.3 would rank
    // above 0.0.1 and this row would fail.
    QTest::newRow("too many parts") << "1.2.3.4" << "0.0.1" << true << false;
    QTest::newRow("sign is malformed") << "-1.0.0" << "0.0.1" << true << false;
    // Malformed texts share one rank with the empty one, so two of them are equal and neither is
    // less.
    QTest::newRow("malformed equals empty") << "abc" << "" << false << true;
    QTest::newRow("valid above malformed") << "0.0.1" << "garbage" << false << false;
}

void TestQuorUpdate::versionComparisons()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, less);
    QFETCH(bool, equal);
    const Version va = Version::parse(a);
    const Version vb = Version::parse(b);
    QCOMPARE(va < vb, less);
    QCOMPARE(va == vb, equal);
    // Ties the operators together: <= must hold exactly when < or == does. For "1.2.0" and "1.1.9"
    // both are false, so <= must be false as well.
    QCOMPARE(va <= vb, less || equal);
    QCOMPARE(vb == va, equal);
    // The reverse check applies only to rows with a smaller left side; for the others the table
    // does not say how b compares with a.
    if (less)
        QVERIFY(!(vb < va));
}

void TestQuorUpdate::feedCheck_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QUrl>("page");
    QTest::addColumn<bool>("failed");
    QTest::newRow("newer version") << QByteArray(R"({"version":"1.2.0","notes":"Faster","url":"https://dl.example.test/1.2.0"})")
                                   << 200 << "1.2.0" << QUrl("https://dl.example.test/1.2.0") << false;
    // The update is still offered, but the link is emptied, so a feed cannot make the program open
    // a local file.
    QTest::newRow("page that is not https is dropped")
        << QByteArray(R"({"version":"1.2.0","url":"file:///tmp/installer"})") << 200 << "1.2.0" << QUrl() << false;
    QTest::newRow("same version") << QByteArray(R"({"version":"1.1.5"})") << 200 << "" << QUrl() << false;
    QTest::newRow("older version") << QByteArray(R"({"version":"1.0.0"})") << 200 << "" << QUrl() << false;
    // The body is valid JSON in this row and the next, so the status code alone must be enough to
    // fail the check. A 404 counts as a failure, not as "no update".
    QTest::newRow("feed missing") << QByteArray("{}") << 404 << "" << QUrl() << true;
    QTest::newRow("server error") << QByteArray("{}") << 500 << "" << QUrl() << true;
    QTest::newRow("not json") << QByteArray("<html>") << 200 << "" << QUrl() << true;
    QTest::newRow("malformed version") << QByteArray(R"({"version":"soon"})") << 200 << "" << QUrl() << true;
}

void TestQuorUpdate::feedCheck()
{
    QFETCH(QByteArray, feed);
    QFETCH(int, status);
    QFETCH(QString, offered);
    QFETCH(QUrl, page);
    QFETCH(bool, failed);
    m_feed = feed;
    m_status = static_cast<QHttpServerResponder::StatusCode>(status);

    Client client(config());
    // The spies must be connected before the check starts, or an early signal would be missed.
    QSignalSpy available(&client, &Client::updateAvailable);
    QSignalSpy failures(&client, &Client::checkFailed);
    QSignalSpy finished(&client, &Client::finished);
    client.checkForUpdate();
    // wait() returns true only for a signal emitted after it is called. The client must therefore
    // finish from the event loop, not inside checkForUpdate().
    QVERIFY(finished.wait(5000));
    // finished comes exactly once on success and on failure alike, so callers can rely on it to
    // end a busy state.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(failures.size(), failed ? 1 : 0);
    QCOMPARE(available.size(), offered.isEmpty() ? 0 : 1);
    if (!offered.isEmpty()) {
        const auto artifact = available.first().first().value<Artifact>();
        QCOMPARE(artifact.version, offered);
        QCOMPARE(artifact.pageUrl, page);
    }
}

void TestQuorUpdate::insecureFeedIsNotFetched()
{
    Config plain = config();
    plain.feedUrl = QUrl(QStringLiteral("http://downloads.example.test/tallimor/stable/"));
    Client client(plain);
    QSignalSpy failures(&client, &Client::checkFailed);
    QSignalSpy finished(&client, &Client::finished);
    client.checkForUpdate();
    // Unlike wait(), this polls the count and so also accepts a signal that was emitted before
    // this line.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(failures.size(), 1);
}

void TestQuorUpdate::manualCheckReports_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("up to date") << QByteArray(R"({"version":"1.1.5"})") << 200
                                << "Quorvine Tallimor is up to date." << false;
    QTest::newRow("failed") << QByteArray("{}") << 500 << "Could not check for updates" << false;
    // An empty message means that no status text may appear, because the dialog itself is the
    // report.
    QTest::newRow("offered") << QByteArray(R"({"version":"1.3.0","notes":"New things"})") << 200 << "" << true;
}

void TestQuorUpdate::manualCheckReports()
{
    QFETCH(QByteArray, feed);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, dialog);
    m_feed = feed;
    m_status = static_cast<QHttpServerResponder::StatusCode>(status);

    // Parent of the dialog that may open. It is destroyed at the end of the row and takes the
    // dialog with it, so no offer leaks into the next row.
    QWidget window;
    QStringList progress;
    QStringList messages;
    int finished = 0;
    // The callbacks come in the order progress, finished, message. They capture locals by
    // reference, so the row must not end before the check has finished.
    const StatusHandler handler{[&](const QString& text) { progress << text; }, [&] { ++finished; },
                                [&](const QString& text, int ms) {
                                    QVERIFY(ms > 0);
                                    messages << text;
                                }};
    runManualCheck(config(), QStringLiteral("Quorvine Tallimor"), &window, handler);
    // Checked without waiting: the progress text has to be shown before runManualCheck() returns.
    QCOMPARE(progress.size(), 1);
    // The checks below do not wait again, so the message or the dialog must be there by the time
    // this poll sees the finish.
    QTRY_COMPARE(finished, 1);
    if (message.isEmpty()) {
        QVERIFY(messages.isEmpty());
    } else {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(message), qPrintable(messages.first()));
    }
    auto* offer = window.findChild<UpdateDialog*>();
    QCOMPARE(offer != nullptr, dialog);
    if (offer) {
        QVERIFY(offer->isVisible());
        QVERIFY(offer->findChild<QLabel*>(QStringLiteral("headline"))->text().contains(QLatin1String("1.3.0")));
        QCOMPARE(offer->findChild<QTextBrowser*>(QStringLiteral("notes"))->toPlainText(), QStringLiteral("New things"));
        QVERIFY(!offer->findChild<QWidget*>(QStringLiteral("downloadButton")));   // no page, no button
    }
}

void TestQuorUpdate::releaseNotesOfRunningVersion()
{
    // Notes must exist for the version in config(), currently 1.1.5.
    QVERIFY(!WhatsNewDialog::notesFor(config()).isEmpty());
    Config unknown = config();
    unknown.currentVersion = QStringLiteral("0.0.1");
    QVERIFY(WhatsNewDialog::notesFor(unknown).isEmpty());

    QWidget window;
    showWhatsNew(config(), QStringLiteral("Quorvine Tallimor"), &window);
    auto* notes = window.findChild<WhatsNewDialog*>();
    QVERIFY(notes);
    QVERIFY(notes->isVisible());
    QVERIFY(notes->windowTitle().contains(QLatin1String("1.1.5")));

    QStringList messages;
    // Only the message callback is set; the progress and finished members stay empty. A version
    // without notes must give one message here.
    showWhatsNewManual(unknown, QStringLiteral("Quorvine Tallimor"), &window,
                       {{}, {}, [&](const QString& text, int) { messages << text; }});
    QCOMPARE(messages.size(), 1);
    // Still the one dialog opened above: the manual call must not open an empty second one.
    QCOMPARE(window.findChildren<WhatsNewDialog*>().size(), 1);
}

TALLIMOR_TEST_MAIN(TestQuorUpdate)
#include "tst_quorupdate.moc"
