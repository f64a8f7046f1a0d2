/*
 * Locates the data folder and the database file in it; a non-empty environment variable overrides
 * the standard location.
 */
#include "util/Platform.h"

#include <QDir>
#include <QStandardPaths>

namespace Platform {

QString dataDir()
{
    QString dir = qEnvironmentVariable("TALLIMOR_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/quorvine/tallimor");
    // Creates missing parent folders too, and does nothing if the folder exists.
    QDir().mkpath(dir);
    return dir;
}

QString databasePath()
{
    return dataDir() + QStringLiteral("/tallimor.db");
}

}
