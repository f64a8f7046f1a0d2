#pragma once

#include <QString>

// Where the program keeps its data.
namespace Platform {

// TALLIMOR_DATA_DIR when set and non-empty, else the user's generic data
// location followed by "/quorvine/tallimor"; created when missing.
QString dataDir();
// dataDir() followed by "/tallimor.db".
QString databasePath();

}
