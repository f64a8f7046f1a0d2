/*
 * Drives the sharing dialog through its real widgets, found by object name, with a signed-in
 * client on a test identity service and a sharing backend held in memory. The family group comes
 * from the service, while the member list and the outcome of sharing or removing come from the
 * backend, so a test prepares either side before it opens the dialog. Client and backend are made
 * anew around each test; the service and the token store live on. Answers arrive through the event
 * loop, which is why many checks wait with QTRY macros. Message boxes are modal, so a
 * confirmation's answer is scheduled before the click that opens it.
 */
#include "support/TestIdentityService.h"
#include "support/TestMain.h"

#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>
#include <QuorAccount/MemoryTokenStore.h>
#include <QuorAccount/ShareMembersDialog.h>
#include <QuorAccount/SharingBackend.h>

#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace QuorAccount;

namespace {

// A sharing backend that keeps its members in memory and answers later, on
// the event loop, as a real one does.
class FakeBackend : public SharingBackend {
public:
    void listMembers(const QString& accountId, std::function<void(QList<ShareMember>)> done) override
    {
        // Noted at once, so a test that sees the rows can already check which account was asked
        // about.
        listedFor = accountId;
        // With this as context object, a pending answer is dropped when the backend is deleted
        // first. members is read when the timer fires, so the answer holds the list as it is then,
        // not as it was at the call.
        QTimer::singleShot(0, this, [this, done] { done(members); });
    }

    void shareWith(const QString& accountId, const QString& identifier, const QString& role,
                   std::function<void(bool, QString)> done) override
    {
        // Noted before the outcome is known, so refused shares are in the list too.
        shares.append({accountId, identifier, role});
        QTimer::singleShot(0, this, [this, identifier, role, done] {
            if (!shareError.isEmpty()) {
                done(false, shareError);
                return;
            }
            // The identifier fills id, user id and display name; e-mail and date stay empty.
            // Sharing with "user-cyd" thus adds a row that a fresh listing returns under that user
            // id.
            members.append({identifier, identifier, QString(), identifier, role, QString()});
            done(true, QString());
        });
    }

    void removeShare(const QString& accountId, const QString& userId, std::function<void(bool)> done) override
    {
        // Noted within the call itself: a test can count removals as soon as the click returns,
        // without waiting for the answer.
        removals.append({accountId, userId});
        QTimer::singleShot(0, this, [this, userId, done] {
            // A refused removal leaves members untouched, so a later listing still returns the
            // row.
            if (failRemoval) {
                done(false);
                return;
            }
            // remove_if moves the kept members forward and erase cuts off the rest. A user id that
            // is not in the list removes nothing and still reports success.
            members.erase(std::remove_if(members.begin(), members.end(),
                                         [&](const ShareMember& m) { return m.userId == userId; }),
                          members.end());
            done(true);
        });
    }

    // What listMembers answers with; shares and removals that succeed change it. A test fills it
    // before the dialog opens.
    QList<ShareMember> members;
    QString listedFor;
    QList<QStringList> shares;
    QList<QStringList> removals;
    // While empty, sharing succeeds; otherwise each share fails with this text.
    QString shareError;
    bool failRemoval = false;
};

// The texts are matched by position, so their order must follow the declaration of Strings. The
// last one holds the place for a name: %1 with "Bob" gives "Remove Bob's access to this account?".
// No role names are given here; the test that needs one inserts it into its own copy.
ShareMembersDialog::Strings strings()
{
    return {QStringLiteral("Share Account"), QStringLiteral("Sharing: Checking"), QStringLiteral("Share it."),
            QStringLiteral("Shared with"), QString(), QStringLiteral("Not shared with anyone yet."),
            QStringLiteral("You are not in a family group."), QString(), QStringLiteral("Share"),
            QStringLiteral("Remove access"), QStringLiteral("Close"), QStringLiteral("member"),
            QStringLiteral("Share Failed"), QStringLiteral("Remove Failed"), QStringLiteral("Remove Share"),
            QStringLiteral("Remove %1's access to this account?")};
}

// The arguments are read as Latin-1, which the plain ASCII names and addresses used here fit.
QJsonObject groupMember(const char* id, const char* email, const char* name)
{
    return {{QStringLiteral("user_id"), QLatin1String(id)},
            {QStringLiteral("email"), QLatin1String(email)},
            {QStringLiteral("display_name"), QLatin1String(name)},
            {QStringLiteral("role"), QStringLiteral("member")}};
}

// Filled in when the box is answered. Until then the title is empty, so a test can wait for the
// title to know that the box came. It has to stay alive until the answer, because only its address
// is passed on.
struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Answers the next message box with the given button and reports what it said.
void answerNextMessageBox(QMessageBox::StandardButton button, SeenBox* seen)
{
    // Looks again after 10 ms until a message box is the active modal widget. A box opened with
    // its own event loop blocks the code that opened it, so the timer has to be running before
    // that point and then fires inside the loop.
    QTimer::singleShot(10, [button, seen] {
        // The cast gives null both when nothing modal is open and when the modal widget is of
        // another kind; either way the search goes on.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            answerNextMessageBox(button, seen);
            return;
        }
        // Read before the click, since the click closes the box.
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->format = box->textFormat();
        // button() finds only standard buttons the box was given, so the caller has to name one
        // that it shows.
        box->button(button)->click();
    });
}

}

// Qt Test runs init and cleanup around each data row as well, so the "yes" and the "no" row of a
// removal both start with the same single member.
class TestShareMembersDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsMembersAndOffersTheRestOfTheGroup();
    void sharesWithAFamilyMember();
    void failedShareIsReported();
    void removesAfterConfirmation_data();
    void removesAfterConfirmation();
    void failedRemovalIsReported();
    void userWithoutFamilyGroup();
    void rolesShowTheirNamesAndSendTheStoredRole();
    void failedFamilyGroupIsReported_data();
    void failedFamilyGroupIsReported();
    void longMemberRowsAreNotCut();

private:
    ShareMembersDialog* openDialog();

    // Shared by all tests, so changes made to it must be undone: init sets the family group again
    // and cleanup takes back a failure.
    TestIdentityService m_service;
    // The clients get its address, so it has to outlive them; cleanup deletes each client while
    // this member still exists.
    MemoryTokenStore m_store;
    Client* m_client = nullptr;
    FakeBackend* m_backend = nullptr;
    // Set by the code that opens a dialog, so cleanup can delete it even when a check fails
    // halfway. It stays null if no dialog was opened, and deleting null does nothing.
    ShareMembersDialog* m_dialog = nullptr;
};

void TestShareMembersDialog::initTestCase()
{
    QVERIFY(m_service.start());
}

void TestShareMembersDialog::init()
{
    // Set for each test again, because userWithoutFamilyGroup empties it. The first member is the
    // signed-in user, the second is already shared with, and only the third is left to be offered.
    m_service.setFamilyGroup({groupMember("user-ada", "ada@example.test", "Ada Lovelace"),
                              groupMember("user-bob", "bob@example.test", "Bob"),
                              groupMember("user-cyd", "cyd@example.test", "Cyd")});
    m_client = new Client(m_service.clientConfig(), &m_store, nullptr);
    QVERIFY(m_service.signIn(m_client->auth()));
    m_backend = new FakeBackend;
    // By position: id, user id, e-mail, display name, role, creation date.
    m_backend->members = {{QStringLiteral("user-bob"), QStringLiteral("user-bob"), QStringLiteral("bob@example.test"),
                           QStringLiteral("Bob"), QStringLiteral("member"), QStringLiteral("2024-05-01")}};
}

void TestShareMembersDialog::cleanup()
{
    // Undone here rather than in the test, so that it happens even after a failed check there.
    m_service.failFamilyGroup(0);
    // The dialog was given pointers to the backend and the client, so it goes before both of them.
    delete m_dialog;
    m_dialog = nullptr;
    delete m_backend;
    m_backend = nullptr;
    delete m_client;
    m_client = nullptr;
}

// Meant to be called once per test, as m_dialog keeps a single dialog for cleanup. The dialog must
// be shown, because isVisible() is false for the children of a hidden window and the visibility
// checks would mean nothing.
ShareMembersDialog* TestShareMembersDialog::openDialog()
{
    m_dialog = new ShareMembersDialog(m_client, m_backend, QStringLiteral("acct-1"), strings());
    m_dialog->show();
    return m_dialog;
}

void TestShareMembersDialog::listsMembersAndOffersTheRestOfTheGroup()
{
    ShareMembersDialog* dialog = openDialog();
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("memberList"));
    auto* offers = dialog->findChild<QComboBox*>(QStringLiteral("groupMembers"));
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(m_backend->listedFor, QStringLiteral("acct-1"));
    QVERIFY(list->item(0)->text().contains(QLatin1String("Bob")));
    // Neither the user nor someone already shared with is offered.
    QTRY_COMPARE(offers->count(), 1);
    // Three in the group, less the user and the one member already listed, leaves one.
    QCOMPARE(offers->itemText(0), QStringLiteral("Cyd"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Share Account"));
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("noGroupLabel"))->isVisible());
    // No row is selected yet; removesAfterConfirmation selects one and finds the button enabled.
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("removeButton"))->isEnabled());
}

void TestShareMembersDialog::sharesWithAFamilyMember()
{
    ShareMembersDialog* dialog = openDialog();
    // The spy records from its creation on, so it has to exist before the click.
    QSignalSpy changed(dialog, &ShareMembersDialog::sharingChanged);
    auto* offers = dialog->findChild<QComboBox*>(QStringLiteral("groupMembers"));
    auto* share = dialog->findChild<QPushButton*>(QStringLiteral("shareButton"));
    // With one offer in the box, the click needs no selection first.
    QTRY_COMPARE(offers->count(), 1);
    QTRY_VERIFY(share->isEnabled());
    QTest::mouseClick(share, Qt::LeftButton);

    QTRY_COMPARE(changed.size(), 1);
    // The backend gets the user id, not the name shown in the box.
    QCOMPARE(m_backend->shares, (QList<QStringList>{{"acct-1", "user-cyd", "member"}}));
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("memberList"));
    // The backend added the member, and the dialog shows it without being opened again. That uses
    // up the last offer, so the box empties and the button goes off.
    QTRY_COMPARE(list->count(), 2);
    QTRY_COMPARE(offers->count(), 0);
    QVERIFY(!share->isEnabled());
}

void TestShareMembersDialog::failedShareIsReported()
{
    // The service's own words: shown as they are, not as markup with a link.
    m_backend->shareError = QStringLiteral("<a href=\"https://example.test\">Failed</a> to share");
    ShareMembersDialog* dialog = openDialog();
    QSignalSpy changed(dialog, &ShareMembersDialog::sharingChanged);
    auto* share = dialog->findChild<QPushButton*>(QStringLiteral("shareButton"));
    QTRY_VERIFY(share->isEnabled());
    SeenBox seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    QTest::mouseClick(share, Qt::LeftButton);
    // Sharing asks for no confirmation: its box opens only after the backend's delayed answer,
    // hence the wait.
    QTRY_COMPARE(seen.title, QStringLiteral("Share Failed"));
    QCOMPARE(seen.text, m_backend->shareError);
    // As plain text the tags in the message appear as characters; detected as rich text, they
    // would become a link.
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(changed.size(), 0);
    // A failure leaves the offer in place, so the user can try again.
    QTRY_VERIFY(share->isEnabled());
}

void TestShareMembersDialog::removesAfterConfirmation_data()
{
    QTest::addColumn<int>("answer");
    // How many calls the backend should have seen once the box is answered.
    QTest::addColumn<int>("removals");
    QTest::newRow("yes") << int(QMessageBox::Yes) << 1;
    QTest::newRow("no") << int(QMessageBox::No) << 0;
}

void TestShareMembersDialog::removesAfterConfirmation()
{
    QFETCH(int, answer);
    QFETCH(int, removals);
    ShareMembersDialog* dialog = openDialog();
    QSignalSpy changed(dialog, &ShareMembersDialog::sharingChanged);
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("memberList"));
    auto* remove = dialog->findChild<QPushButton*>(QStringLiteral("removeButton"));
    QTRY_COMPARE(list->count(), 1);
    list->setCurrentRow(0);
    QVERIFY(remove->isEnabled());

    SeenBox seen;
    answerNextMessageBox(static_cast<QMessageBox::StandardButton>(answer), &seen);
    QTest::mouseClick(remove, Qt::LeftButton);
    // No wait is needed: the confirmation runs its event loop inside the click, so it has been
    // answered when mouseClick returns.
    QCOMPARE(seen.title, QStringLiteral("Remove Share"));
    QCOMPARE(seen.text, QStringLiteral("Remove Bob's access to this account?"));
    QCOMPARE(seen.format, Qt::PlainText);   // names are chosen by other people
    QCOMPARE(m_backend->removals.size(), removals);
    if (removals == 0) {
        // A signal that must not come cannot be waited for; 50 ms give a wrong one the time to
        // show up.
        QTest::qWait(50);
        QCOMPARE(changed.size(), 0);
        return;
    }
    QCOMPARE(m_backend->removals.first(), (QStringList{"acct-1", "user-bob"}));
    QTRY_COMPARE(changed.size(), 1);
    // With its last member gone, the list makes way for the label.
    QTRY_VERIFY(dialog->findChild<QLabel*>(QStringLiteral("emptyLabel"))->isVisible());
    QVERIFY(!list->isVisible());
    // Bob is no longer shared with, so he is offered again.
    QTRY_COMPARE(dialog->findChild<QComboBox*>(QStringLiteral("groupMembers"))->count(), 2);
}

void TestShareMembersDialog::failedRemovalIsReported()
{
    // Set on the backend that init just made, so it ends with this test.
    m_backend->failRemoval = true;
    ShareMembersDialog* dialog = openDialog();
    QSignalSpy changed(dialog, &ShareMembersDialog::sharingChanged);
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("memberList"));
    QTRY_COMPARE(list->count(), 1);
    list->setCurrentRow(0);
    SeenBox confirm;
    answerNextMessageBox(QMessageBox::Yes, &confirm);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("removeButton")), Qt::LeftButton);
    // A second record and a second call, since each call answers one box. The confirmation was
    // answered inside the click; the failure box follows from the event loop, once the backend has
    // answered.
    SeenBox failure;
    answerNextMessageBox(QMessageBox::Ok, &failure);
    QTRY_COMPARE(failure.title, QStringLiteral("Remove Failed"));
    QCOMPARE(failure.format, Qt::PlainText);
    QCOMPARE(changed.size(), 0);
    // The member whose removal failed stays listed.
    QCOMPARE(list->count(), 1);
}

void TestShareMembersDialog::userWithoutFamilyGroup()
{
    m_service.setFamilyGroup({});
    ShareMembersDialog* dialog = openDialog();
    auto* noGroup = dialog->findChild<QLabel*>(QStringLiteral("noGroupLabel"));
    QTRY_VERIFY(noGroup->isVisible());
    QCOMPARE(noGroup->text(), QStringLiteral("You are not in a family group."));
    // Without a group there is nobody to offer, so the sharing controls are hidden, not just
    // disabled.
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("shareButton"))->isVisible());
    QVERIFY(!dialog->findChild<QComboBox*>(QStringLiteral("groupMembers"))->isVisible());
}

void TestShareMembersDialog::rolesShowTheirNamesAndSendTheStoredRole()
{
    ShareMembersDialog::Strings named = strings();
    named.roleNames.insert(QStringLiteral("member"), QStringLiteral("Mitglied"));
    // The second member's role gets no entry in roleNames, to show what happens without one.
    m_backend->members.append({QStringLiteral("user-ada"), QStringLiteral("user-ada"),
                               QStringLiteral("ada@example.test"), QStringLiteral("Ada Lovelace"),
                               QStringLiteral("owner"), QStringLiteral("2024-05-01")});
    // Built here because openDialog uses the plain strings; storing it in m_dialog still leaves
    // the deletion to cleanup.
    m_dialog = new ShareMembersDialog(m_client, m_backend, QStringLiteral("acct-1"), named);
    m_dialog->show();
    auto* list = m_dialog->findChild<QListWidget*>(QStringLiteral("memberList"));
    QTRY_COMPARE(list->count(), 2);
    QVERIFY2(list->item(0)->text().endsWith(QStringLiteral(" · Mitglied")), qPrintable(list->item(0)->text()));
    // A role without a name of its own is shown as the server names it.
    QVERIFY2(list->item(1)->text().endsWith(QStringLiteral(" · owner")), qPrintable(list->item(1)->text()));

    auto* share = m_dialog->findChild<QPushButton*>(QStringLiteral("shareButton"));
    QTRY_VERIFY(share->isEnabled());
    QTest::mouseClick(share, Qt::LeftButton);
    QTRY_COMPARE(m_backend->shares.size(), 1);
    // The row reads "Mitglied", but the backend must get the stored "member": a translated role
    // would mean nothing to it.
    QCOMPARE(m_backend->shares.first().last(), QStringLiteral("member"));
}

void TestShareMembersDialog::failedFamilyGroupIsReported_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<QString>("message");
    // An empty body carries no reason, so the status has to do as the message.
    QTest::newRow("the service fails") << 503 << QJsonObject() << "HTTP 503";
    QTest::newRow("the service says why")
        << 500 << QJsonObject{{"error", "Family groups are <b>resting</b>"}} << "Family groups are <b>resting</b>";
}

// A family group that could not be read is no answer that there is none:
// the dialog says it failed, and the members it lists stay listed.
void TestShareMembersDialog::failedFamilyGroupIsReported()
{
    QFETCH(int, status);
    QFETCH(QJsonObject, body);
    QFETCH(QString, message);
    // Set before the dialog opens, so that its request for the group meets the failure.
    m_service.failFamilyGroup(status, body);
    ShareMembersDialog* dialog = openDialog();
    // The label that says there is no group also carries the failure, with another text: status
    // 503 gives "Could not load your family group: HTTP 503".
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("noGroupLabel"));
    QTRY_VERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Could not load your family group: %1").arg(message));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("memberList"));
    // The members come from the backend, not from the identity service, so the failure does not
    // touch them.
    QTRY_COMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().contains(QLatin1String("Bob")));
    QVERIFY(list->isVisible());
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("emptyLabel"))->isVisible());
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("shareButton"))->isVisible());
}

// The dialog is narrow by its texts; a member's row decides its width.
void TestShareMembersDialog::longMemberRowsAreNotCut()
{
    // Replaces the short row from init before the dialog reads it.
    m_backend->members = {{QStringLiteral("user-mar"), QStringLiteral("user-mar"),
                           QStringLiteral("margarethe.trotta-hohenberg@example.test"),
                           QStringLiteral("Margarethe von Trotta-Hohenberg"), QStringLiteral("member"),
                           QStringLiteral("2024-05-01")}};
    ShareMembersDialog* dialog = openDialog();
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("memberList"));
    QTRY_COMPARE(list->count(), 1);
    const QString row = list->item(0)->text();
    QVERIFY(row.contains(QLatin1String("margarethe.trotta-hohenberg@example.test")));
    // Waits because the row arrives after the dialog is shown, and the width can follow only then.
    // The viewport is measured rather than the list, as it leaves out frame and scroll bar.
    QTRY_VERIFY2(list->fontMetrics().horizontalAdvance(row) < list->viewport()->width(),
                 qPrintable(QStringLiteral("%1 wide in %2").arg(list->fontMetrics().horizontalAdvance(row))
                                .arg(list->viewport()->width())));
    // frameGeometry() includes the window's border, so growing for the row must not push even that
    // off the screen.
    QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
}

TALLIMOR_TEST_MAIN(TestShareMembersDialog)
#include "tst_sharemembersdialog.moc"

