#include "KeychainTokenStore.h"

#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <qt6keychain/keychain.h>

namespace QuorAccount {

namespace {
const QString kKey = QStringLiteral("refresh_token");
// A secret store that has not answered by then is taken as absent, so a
// hung desktop service cannot stop the program from starting.
constexpr int kLoadWaitMs = 5000;
}

KeychainTokenStore::KeychainTokenStore(const QString& service)
    : m_service(service.isEmpty() ? QStringLiteral("QuorAccount") : service)
{
}

QString KeychainTokenStore::load()
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setAutoDelete(false);
    job->setKey(kKey);
    QEventLoop loop;
    bool answered = false;
    // The loop is the context: a late answer after the wait touches nothing here.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&answered, &loop] {
        answered = true;
        loop.quit();
    });
    QTimer::singleShot(kLoadWaitMs, &loop, &QEventLoop::quit);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    QString token;
    if (answered && job->error() == QKeychain::NoError)
        token = job->textData();
    else if (answered && job->error() != QKeychain::EntryNotFound)
        qWarning("QuorAccount: the secret store could not be read: %s", qPrintable(job->errorString()));
    else if (!answered)
        qWarning("QuorAccount: the secret store did not answer");
    if (answered)
        delete job;
    else
        job->setAutoDelete(true);   // it deletes itself when it ends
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

void KeychainTokenStore::clear()
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(kKey);
    job->start();
}

}
