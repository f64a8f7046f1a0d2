#pragma once

#include "lib/BenchContext.h"
#include "lib/TimedCase.h"

#include <QString>
#include <memory>

class AppState;
class RegisterScreen;

// The register page cases: the program's own state over a copy of the
// ledger and the page of the 20,000-row account, shown at 1280 by 800 on
// the offscreen platform and sorted by date.
class RegisterPageBench : public TimedCase
{
public:
    RegisterPageBench();
    ~RegisterPageBench() override;

protected:
    bool setUp(const BenchContext& context) override;

    // Runs the page's work until the event loop is idle.
    static void settle();
    void refreshPage();
    // Types a new row with this payee and a payment and saves it with
    // Ctrl+Return, as a person does.
    void saveTypedRow(const QString& payee);
    QString accountName(int index) const;

    std::unique_ptr<AppState> m_state;
    std::unique_ptr<RegisterScreen> m_page;
};
