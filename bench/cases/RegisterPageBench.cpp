/*
 * Sets up a live register page for timing and gives the cases derived from it the actions they
 * time. setUp copies the ledger, opens the program's state over the copy and shows the page on it;
 * the helpers then drive that page and drain the event loop before returning. The page reads
 * through the state, so the state must exist first and go last.
 */
#include "cases/RegisterPageBench.h"

#include "app/AppState.h"
#include "cases/WorkLedger.h"
#include "data/AccountRepository.h"
#include "lib/BenchLedger.h"
#include "models/Account.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/screens/RegisterTableView.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>

RegisterPageBench::RegisterPageBench() = default;

RegisterPageBench::~RegisterPageBench()
{
    // The page was built on a raw pointer to the state, so it has to go first.
    m_page.reset();
    m_state.reset();
}

bool RegisterPageBench::setUp(const BenchContext& context)
{
    // The page reads through the program's own state, which opens the
    // database in its data directory.
    const QString dataDir = QDir(context.workDir).filePath(QStringLiteral("data"));
    if (!QDir().mkpath(dataDir) || !WorkLedger::copy(context.ledgerPath, dataDir + QStringLiteral("/tallimor.db")))
        return false;
    // The variable must be set before the state is made and initialized, or the state would not
    // look in this folder.
    qputenv("TALLIMOR_DATA_DIR", dataDir.toUtf8());
    m_state = std::make_unique<AppState>();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !m_state->initialize())
        return false;
    m_page = std::make_unique<RegisterScreen>(m_state.get());
    m_page->resize(1280, 800);
    m_page->show();
    m_page->view()->sortByColumn(RegisterModel::ColDate, Qt::AscendingOrder);
    m_page->setAccountId(BenchLedger::accountId(BenchLedger::kLargeAccount));
    settle();
    return m_page->model()->rowCount() > 1;
}

void RegisterPageBench::settle()
{
    // Handling one event can post others, so posted events are flushed and a second pass handles
    // what came of them. Timers that are due later are not waited for.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void RegisterPageBench::refreshPage()
{
    m_page->refresh();
    settle();
}

void RegisterPageBench::saveTypedRow(const QString& payee)
{
    RegisterModel* model = m_page->model();
    const int row = model->newRowIndex();
    model->setData(model->index(row, RegisterModel::ColPayee), payee);
    model->setData(model->index(row, RegisterModel::ColPayment), QStringLiteral("12.34"));
    m_page->view()->setCurrentIndex(model->index(row, RegisterModel::ColCleared));
    // The key goes to the view after its current cell has moved to the new row. sendEvent delivers
    // at once and takes no ownership, so an event on the stack will do.
    QKeyEvent save(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::sendEvent(m_page->view(), &save);
    settle();
}

QString RegisterPageBench::accountName(int index) const
{
    const std::optional<Account> account = m_state->accounts()->getById(BenchLedger::accountId(index));
    return account ? account->name : QString();
}
