#pragma once

#include "models/Account.h"
#include "models/SplitLine.h"
#include "models/Transaction.h"

#include <QList>
#include <QString>

#include <memory>

class AppState;

namespace QuorAccount {
class SharingBackend;
}

// What the windows are drawn from: the application state over the sample
// ledger, its first account made current (windows that need an account get
// that one) and a few records picked from it; the first account gets a
// reconciliation of last month, so its history has a row to show.
class ShotScene
{
public:
    ShotScene(AppState* state, const QString& workDir);
    ~ShotScene();

    // Picks the account and records again, after the ledger was filled.
    void reload();

    AppState* state() const { return m_state; }
    Account firstAccount() const { return m_account; }
    // A categorised payment of the first account, the newest there is.
    Transaction samplePayment() const { return m_payment; }
    // The sample payment divided over two categories.
    QList<SplitLine> sampleSplit() const;
    // A small bank file in QIF, written into the work directory.
    QString qifPath() const { return m_qifPath; }
    // Answers the sharing window with two members, without a server.
    QuorAccount::SharingBackend* sharingBackend() const { return m_sharing.get(); }

private:
    void pickPayment();
    void addPastReconciliation();
    void writeQif(const QString& workDir);

    AppState* m_state;
    Account m_account;
    Transaction m_payment;
    QString m_qifPath;
    std::unique_ptr<QuorAccount::SharingBackend> m_sharing;
};
