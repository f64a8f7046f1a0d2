#pragma once

#include "models/Category.h"

#include <QString>

// The name of a category type as the screens show it ("Expense"), in the
// interface language; the stored word ("expense") is what the program
// reads back.
QString categoryTypeDisplayName(CategoryType type);
