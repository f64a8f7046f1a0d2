/*
 * Starts the two test services as a pair and publishes their addresses through environment
 * variables for as long as the object lives.
 */
#include "support/LoopbackAccountServices.h"

namespace {

const char* const kVariables[] = {"AUTH_BASE_URL", "ACCOUNT_API_URL", "AUTH_CLIENT_ID", "SYNC_API_URL"};

}

LoopbackAccountServices::LoopbackAccountServices()
    : m_identity(std::make_unique<TestIdentityService>())
    , m_data(std::make_unique<TestDataService>())
{
    m_data->setIdentityService(m_identity.get());
    // When either service fails to start, no variable is set and isValid() stays false.
    if (!m_identity->start() || !m_data->start())
        return;
    qputenv("AUTH_BASE_URL", m_identity->baseUrl().toString().toUtf8());
    qputenv("ACCOUNT_API_URL", m_identity->accountApiUrl().toString().toUtf8());
    qputenv("AUTH_CLIENT_ID", TestIdentityService::kClientId);
    qputenv("SYNC_API_URL", m_data->baseUrl().toString().toUtf8());
    m_ok = true;
}

LoopbackAccountServices::~LoopbackAccountServices()
{
    for (const char* name : kVariables)
        qunsetenv(name);
}
