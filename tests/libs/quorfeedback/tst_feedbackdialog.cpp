/*
 * Drives the feedback dialog through its widgets, with typed keys and a mouse click, against an
 * HTTP server on the local machine. initTestCase starts that server once; its handler stores the
 * path and JSON body of a request in m_received and answers with m_status, so a test prepares both
 * before it clicks. One table covers messages that reach the server, the other covers input that
 * must be refused before a request leaves. Widgets are looked up by object name, so renaming one
 * in the dialog breaks these tests.
 */
#include "support/TestMain.h"

#include <QuorFeedback/FeedbackDialog.h>

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace QuorFeedback;

class TestFeedbackDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sends_data();
    void sends();
    void refusesBeforeSending_data();
    void refusesBeforeSending();

private:
    QUrl serviceUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }

    QHttpServer m_server;
    quint16 m_port = 0;
    QHttpServerResponder::StatusCode m_status = QHttpServerResponder::StatusCode::Ok;
    QList<QPair<QString, QJsonObject>> m_received;
};

void TestFeedbackDialog::initTestCase()
{
    // No route is registered, so this handler sees requests for whatever path the dialog calls,
    // and the path can be checked afterwards.
    m_server.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        m_received.append({request.url().path(), QJsonDocument::fromJson(request.body()).object()});
        QHttpServerResponse(QJsonObject(), m_status).write(std::move(responder));
    });
    // Port 0 lets the system choose a free port, which listen() returns; 0 means failure.
    // serviceUrl() is usable only after this.
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
    QVERIFY(m_port != 0);
}

void TestFeedbackDialog::sends_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    QTest::newRow("sent with e-mail") << "ada@example.test" << 201 << "Thank you. Your feedback was sent.";
    QTest::newRow("sent without e-mail") << "" << 200 << "Thank you. Your feedback was sent.";
    QTest::newRow("service refuses") << "" << 500 << "Your feedback was not sent (the service answered 500)";
}

void TestFeedbackDialog::sends()
{
    QFETCH(QString, email);
    QFETCH(int, status);
    QFETCH(QString, shown);
    m_status = static_cast<QHttpServerResponder::StatusCode>(status);
    m_received.clear();

    FeedbackDialog dialog({QStringLiteral("tallimor"), serviceUrl()});
    dialog.show();
    auto* send = dialog.findChild<QPushButton*>(QStringLiteral("sendButton"));
    // Nothing is typed yet, and an empty message must keep the button disabled.
    QVERIFY(!send->isEnabled());
    QTest::keyClicks(dialog.findChild<QPlainTextEdit*>(QStringLiteral("message")), QStringLiteral("Love it"));
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("email")), email);
    QVERIFY(send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);

    auto* statusLabel = dialog.findChild<QLabel*>(QStringLiteral("status"));
    // The reply arrives through the event loop, so the label is polled. The text printed on
    // failure is the one the dialog really showed.
    QTRY_VERIFY2(statusLabel->text().startsWith(shown), qPrintable(statusLabel->text()));
    QCOMPARE(m_received.size(), 1);
    QCOMPARE(m_received.first().first, QStringLiteral("/feedback"));
    const QJsonObject body = m_received.first().second;
    QCOMPARE(body.value(QStringLiteral("product")).toString(), QStringLiteral("tallimor"));
    QCOMPARE(body.value(QStringLiteral("message")).toString(), QStringLiteral("Love it"));
    // Without an address the key must be left out, which an empty string would not satisfy.
    QCOMPARE(body.contains(QStringLiteral("email")), !email.isEmpty());
    // A message that was sent is not sent twice; one that failed may be tried again.
    QCOMPARE(send->isEnabled(), status >= 300);
}

void TestFeedbackDialog::refusesBeforeSending_data()
{
    QTest::addColumn<QUrl>("service");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("shown");
    // The empty QUrl selects the local server, so only the e-mail address can cause the refusal.
    QTest::newRow("bad e-mail") << QUrl() << "not-an-address" << "Please enter a valid e-mail address";
    QTest::newRow("plain http elsewhere") << QUrl("http://feedback.example.test") << ""
                                          << "Your feedback was not sent: the feedback service address is not secure.";
}

void TestFeedbackDialog::refusesBeforeSending()
{
    QFETCH(QUrl, service);
    QFETCH(QString, email);
    QFETCH(QString, shown);
    m_received.clear();
    FeedbackDialog dialog({QStringLiteral("tallimor"), service.isEmpty() ? serviceUrl() : service});
    dialog.show();
    QTest::keyClicks(dialog.findChild<QPlainTextEdit*>(QStringLiteral("message")), QStringLiteral("Hi"));
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("email")), email);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("sendButton")), Qt::LeftButton);
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("status"))->text().startsWith(shown));
    // Client and server share this thread's event loop. Without letting it run, a request sent by
    // mistake would not be recorded yet and the next check would pass wrongly.
    QTest::qWait(100);
    QVERIFY(m_received.isEmpty());
}

TALLIMOR_TEST_MAIN(TestFeedbackDialog)
#include "tst_feedbackdialog.moc"
