#pragma once

#include "models/Account.h"

#include <QString>

// The name of an account type as the screens show it ("Credit Card"), in
// the interface language; the stored word ("credit_card") is what the
// program reads back.
QString accountTypeDisplayName(AccountType type);
