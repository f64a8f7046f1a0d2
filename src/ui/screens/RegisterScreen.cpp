#include "ui/screens/RegisterScreen.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/AccountRepository.h"

#include <QLabel>
#include <QVBoxLayout>

RegisterScreen::RegisterScreen(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Style::Spacing::page());
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("registerTitle"));
    m_title->setTextFormat(Qt::PlainText);
    Style::Font::applyRole(m_title, Style::Font::Title);
    layout->addWidget(m_title);
    layout->addStretch(1);
}

void RegisterScreen::setAccountId(const QString& accountId)
{
    m_accountId = accountId;
    refresh();
}

void RegisterScreen::refresh()
{
    const auto account = m_state->accounts()->getById(m_accountId);
    m_title->setText(account ? account->name : QString());
}

void RegisterScreen::insertNewRow()
{
}
