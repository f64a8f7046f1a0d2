#pragma once

#include "models/Transaction.h"

// One row of an account's register: not stored, computed by the register query.
struct RegisterEntry {
    Transaction transaction;
    qint64 runningBalance = 0;
    QString categoryName;   // "Parent > Child" for a subcategory
};
