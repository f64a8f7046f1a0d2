#pragma once

#include "models/Account.h"

#include <QString>

// The name of an account type as the screens show it ("Credit Card").
// These names are shown as they are in every interface language.
QString accountTypeDisplayName(AccountType type);
