// Interim entry point until the application shell exists: opens the ledger
// in the data directory, brings its schema up to date and says what it did.
#include "data/Database.h"
#include "util/Platform.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvine"));
    QCoreApplication::setApplicationName(QStringLiteral("Tallimor"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.5"));

    QTextStream out(stdout);
    const QString path = Platform::databasePath();
    Database database;
    if (!database.open(path) || !database.runMigrations()) {
        QTextStream(stderr) << "Tallimor: could not open or migrate the database at " << path << "\n";
        return 1;
    }
    QSqlQuery query(database.db());
    int version = 0;
    if (query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) && query.next())
        version = query.value(0).toInt();
    out << "Tallimor " << QCoreApplication::applicationVersion() << ": database " << path
        << " is at schema version " << version << "\n";
    return 0;
}
