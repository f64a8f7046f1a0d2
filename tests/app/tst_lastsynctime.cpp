/*
 * Checks that a sync run which completes stores its time in the preferences, and that a run which
 * fails neither writes that time nor changes it. init() signs in against loopback services and
 * waits for the run which the sign-in starts, so the test begins after that run has ended. The
 * test then lets one run fail, one succeed and another fail, reading the preference after each.
 */
#include "app/AppState.h"
#include "data/PreferencesRepository.h"
#include "sync/SyncEngine.h"
#include "support/AppStateFixture.h"
#include "support/LoopbackAccountServices.h"
#include "support/TestMain.h"

#include <QuorAccount/Client.h>

#include <QSignalSpy>

// The time of the last whole sync run, which the preferences window shows.
class TestLastSyncTime : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writtenAfterAGoodRunOnly();

private:
    std::unique_ptr<LoopbackAccountServices> m_services;
    std::unique_ptr<AppStateFixture> m_fixture;
};

void TestLastSyncTime::init()
{
    m_services = std::make_unique<LoopbackAccountServices>();
    QVERIFY(m_services->isValid());
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
    // Every sign-in asks for a run; this test starts its own after it.
    SyncEngine* engine = m_fixture->state()->syncEngine();
    QSignalSpy completed(engine, &SyncEngine::syncCompleted);
    QSignalSpy failed(engine, &SyncEngine::syncFailed);
    QVERIFY(m_services->identity()->signIn(m_fixture->state()->quorAccount()->auth()));
    // Either outcome ends the wait; whether the run succeeded shows in the test, which first looks
    // for the stored time.
    QTRY_VERIFY_WITH_TIMEOUT(completed.count() + failed.count() > 0, 20000);
}

void TestLastSyncTime::cleanup()
{
    // The fixture is signed in to these services, so it is destroyed while they still exist.
    m_fixture.reset();
    m_services.reset();
}

void TestLastSyncTime::writtenAfterAGoodRunOnly()
{
    AppState* state = m_fixture->state();
    PreferencesRepository* preferences = state->preferences();
    const QString key = QStringLiteral("lastSyncTimestamp");
    // The sign-in's run wrote its time.
    QVERIFY(preferences->get(key));
    // Without this the sign-in's time would still be there, and its presence after the failed run
    // would prove nothing.
    preferences->remove(key);
    m_fixture->addAccount(QStringLiteral("Checking"));

    m_services->data()->failRequest(1, 503);
    QSignalSpy failed(state->syncEngine(), &SyncEngine::syncFailed);
    state->syncEngine()->syncNow();
    QVERIFY(failed.wait(20000));
    QVERIFY(!preferences->get(key));

    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QSignalSpy completed(state->syncEngine(), &SyncEngine::syncCompleted);
    state->syncEngine()->syncNow();
    QVERIFY(completed.wait(20000));
    const QString stamp = preferences->get(key).value_or(QString());
    QVERIFY2(stamp.endsWith(QLatin1Char('Z')), qPrintable(stamp));
    const QDateTime written = QDateTime::fromString(stamp, Qt::ISODate);
    QVERIFY(written.isValid());
    QCOMPARE(written.timeSpec(), Qt::UTC);
    // The stamp may hold whole seconds only, so the lower bound drops its milliseconds as well. If
    // the run starts at 10:00:05.700, before is 10:00:04.700 and the bound 10:00:04.000, which a
    // stamp of 10:00:05 passes.
    QVERIFY(written >= before.addMSecs(-before.time().msec()));
    QVERIFY(written <= QDateTime::currentDateTimeUtc());

    // A later failure keeps the time of the good run.
    m_services->data()->failRequest(1, 503);
    state->syncEngine()->syncNow();
    // wait() needs a new signal, so the failure this spy recorded earlier does not satisfy it.
    QVERIFY(failed.wait(20000));
    QCOMPARE(preferences->get(key).value_or(QString()), stamp);
}

TALLIMOR_TEST_MAIN(TestLastSyncTime)
#include "tst_lastsynctime.moc"
