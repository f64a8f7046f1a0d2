#pragma once

#include "support/TestDataService.h"
#include "support/TestIdentityService.h"

#include <memory>

// The identity service and the data service of the tests, started on
// 127.0.0.1, with the environment pointing sign-in and sync at them. Make
// it before the AppStateFixture, which reads the endpoints; the variables
// are cleared again when it goes.
class LoopbackAccountServices
{
public:
    LoopbackAccountServices();
    ~LoopbackAccountServices();

    LoopbackAccountServices(const LoopbackAccountServices&) = delete;
    LoopbackAccountServices& operator=(const LoopbackAccountServices&) = delete;

    bool isValid() const { return m_ok; }
    TestIdentityService* identity() const { return m_identity.get(); }
    TestDataService* data() const { return m_data.get(); }

private:
    std::unique_ptr<TestIdentityService> m_identity;
    std::unique_ptr<TestDataService> m_data;
    bool m_ok = false;
};
