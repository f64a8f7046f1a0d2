/*
 * Prepares what the pictured windows show: an account, a payment, a past reconciliation, a split,
 * sharing members and a QIF file. The constructor calls reload, which picks from the ledger behind
 * AppState, and then writes the QIF file. Within reload the account comes first, because the
 * payment and the reconciliation are looked up by its id. Account and payment are kept as members,
 * so they stay as they were until reload runs again.
 */
#include "ShotScene.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/ReconciliationRepository.h"
#include "data/TransactionRepository.h"
#include "models/Reconciliation.h"

#include <QuorAccount/SharingBackend.h>

#include <QDir>
#include <QFile>

namespace {

// Answers from fixed sample data and reports failure for changes. Each callback runs before the
// method returns, so a caller has the result without waiting.
class SampleSharing : public QuorAccount::SharingBackend
{
public:
    void listMembers(const QString&, std::function<void(QList<QuorAccount::ShareMember>)> done) override
    {
        QuorAccount::ShareMember alex;
        alex.id = QStringLiteral("share-1");
        alex.userId = QStringLiteral("user-2");
        alex.email = QStringLiteral("alex@example.com");
        alex.displayName = QStringLiteral("Alex Morgan");
        alex.role = QStringLiteral("member");
        // Starts as a copy, so the role carries over from the first member.
        QuorAccount::ShareMember sam = alex;
        sam.id = QStringLiteral("share-2");
        sam.userId = QStringLiteral("user-3");
        sam.email = QStringLiteral("sam@example.com");
        sam.displayName = QStringLiteral("Sam Morgan");
        done({alex, sam});
    }
    void shareWith(const QString&, const QString&, const QString&, std::function<void(bool, QString)> done) override
    {
        done(false, QString());
    }
    void removeShare(const QString&, const QString&, std::function<void(bool)> done) override { done(false); }
};

// QIF records: D is the date, T the amount, P the payee, L the category, N the number, M the memo,
// and ^ ends a record. The last one has a memo but no category.
const char kQif[] = "!Type:Bank\n"
                    "D03/02/2026\nT-54.20\nPCorner Grocery\nLFood:Groceries\n^\n"
                    "D03/05/2026\nT2450.00\nPAcme Payroll\nLSalary\n^\n"
                    "D03/09/2026\nT-120.00\nN1042\nPCity Water\nLUtilities\n^\n"
                    "D03/12/2026\nT-35.99\nPStreaming Service\nMMonthly plan\n^\n";

}

ShotScene::ShotScene(AppState* state, const QString& workDir)
    : m_state(state)
    , m_sharing(std::make_unique<SampleSharing>())
{
    reload();
    writeQif(workDir);
}

ShotScene::~ShotScene() = default;

void ShotScene::reload()
{
    const QList<Account> accounts = m_state->accounts()->getAll();
    // An empty ledger gives a default account, whose empty id makes addPastReconciliation return
    // early.
    m_account = accounts.isEmpty() ? Account() : accounts.first();
    m_state->setCurrentAccountId(m_account.id);
    // Cleared because pickPayment compares dates with the payment held so far; one left from an
    // earlier load could otherwise win over the new rows.
    m_payment = Transaction();
    pickPayment();
    addPastReconciliation();
}

void ShotScene::addPastReconciliation()
{
    // The reconciliation id is fixed, so a second insert on a later reload has to be avoided.
    if (m_account.id.isEmpty() || !m_state->reconciliationRepo()->getByAccount(m_account.id).isEmpty())
        return;
    Reconciliation done;
    done.id = QStringLiteral("shot-reconciliation-1");
    done.accountId = m_account.id;
    done.statementDate = QDate::currentDate().addMonths(-1);
    // Both balances are the same, so the reconciliation shows no difference.
    done.statementBalance = m_account.startingBalance;
    done.reconciledBalance = m_account.startingBalance;
    done.completedAt = QDateTime::currentDateTimeUtc().addMonths(-1);
    done.createdAt = done.completedAt;
    done.updatedAt = done.completedAt;
    m_state->reconciliationRepo()->insert(done);
}

void ShotScene::pickPayment()
{
    const QList<Transaction> rows = m_state->transactions()->getByAccount(m_account.id);
    for (const Transaction& row : rows) {
        // Keeps the newest outgoing row that has a category and is no transfer. Among rows of the
        // same date the first one stays, and if none fits the payment remains empty.
        if (row.amount < 0 && !row.categoryId.isEmpty() && !row.isTransfer()
            && (m_payment.id.isEmpty() || row.date > m_payment.date))
            m_payment = row;
    }
}

QList<SplitLine> ShotScene::sampleSplit() const
{
    const QList<Category> categories = m_state->categories()->getAll();
    const auto idOf = [&](int index) {
        // The empty list is handled first, as the modulo would otherwise divide by zero.
        return categories.isEmpty() ? QString() : categories.at(index % categories.size()).id;
    };
    SplitLine first;
    first.id = QStringLiteral("shot-split-1");
    first.transactionId = m_payment.id;
    first.categoryId = m_payment.categoryId.isEmpty() ? idOf(0) : m_payment.categoryId;
    // With whole-number amounts the division drops the fraction: -100 gives -66. The second line
    // takes the rest, -34, so the two always add up to the payment.
    first.amount = m_payment.amount * 2 / 3;
    first.memo = QStringLiteral("Weekly shop");
    SplitLine second = first;
    second.id = QStringLiteral("shot-split-2");
    second.categoryId = idOf(categories.size() / 2);
    second.amount = m_payment.amount - first.amount;
    second.memo = QStringLiteral("Household");
    return {first, second};
}

void ShotScene::writeQif(const QString& workDir)
{
    m_qifPath = QDir(workDir).filePath(QStringLiteral("statement.qif"));
    QFile file(m_qifPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(kQif);
}
