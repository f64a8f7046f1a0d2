#include "KeychainTokenStore.h"

#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <qt6keychain/keychain.h>

namespace QuorAccount {

namespace {
const QString kKey = QStringLiteral("refresh_token");
// A secret store that has not answered by then is taken as absent, so a
// hung desktop service cannot stop the program from starting or quitting.
constexpr int kWaitMs = 5000;

// Runs the job and waits for its answer, taking no user input meanwhile.
// The job is the caller's to delete when it answered; one that did not
// answer deletes itself when it ends.
bool runAndWait(QKeychain::Job* job)
{
    job->setAutoDelete(false);
    QEventLoop loop;
    bool answered = false;
    // The loop is the context: a late answer after the wait touches nothing here.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&answered, &loop] {
        answered = true;
        loop.quit();
    });
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!answered)
        job->setAutoDelete(true);
    return answered;
}
}

KeychainTokenStore::KeychainTokenStore(const QString& service)
    : m_service(service.isEmpty() ? QStringLiteral("QuorAccount") : service)
{
}

QString KeychainTokenStore::load()
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(kKey);
    if (!runAndWait(job)) {
        qWarning("QuorAccount: the secret store did not answer");
        return {};
    }
    QString token;
    if (job->error() == QKeychain::NoError)
        token = job->textData();
    else if (job->error() != QKeychain::EntryNotFound)
        qWarning("QuorAccount: the secret store could not be read: %s", qPrintable(job->errorString()));
    delete job;
    return token;
}

void KeychainTokenStore::save(const QString& refreshToken)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(kKey);
    job->setTextData(refreshToken);
    QObject::connect(job, &QKeychain::Job::finished, [](QKeychain::Job* done) {
        if (done->error() != QKeychain::NoError)
            qWarning("QuorAccount: the sign-in cannot be remembered: %s", qPrintable(done->errorString()));
    });
    job->start();
}

// Waited for, unlike saving: a program quit right after signing out must
// not find the sign-in again at its next start. The jobs of the store run
// one after another, so a save still under way is done before this.
void KeychainTokenStore::clear()
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(kKey);
    if (!runAndWait(job)) {
        qWarning("QuorAccount: the sign-in could not be forgotten: the secret store did not answer");
        return;
    }
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        qWarning("QuorAccount: the sign-in could not be forgotten: %s", qPrintable(job->errorString()));
    delete job;
}

}
