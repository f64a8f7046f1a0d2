// Interim entry point until the main window exists: builds the application
// and its state (database opened and migrated, default categories seeded,
// stored look and feel applied) and says what it found.
#include "app/AppState.h"
#include "app/Application.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "util/Platform.h"

#include <QTextStream>

int main(int argc, char** argv)
{
    Application app(argc, argv);
    auto* state = new AppState(&app);
    if (!state->initialize()) {
        QTextStream(stderr) << "Tallimor: could not open the database in " << Platform::dataDir() << "\n";
        return 1;
    }
    QTextStream(stdout) << "Tallimor " << QCoreApplication::applicationVersion() << ": database "
                        << Platform::databasePath() << " is ready with " << state->accounts()->getAll().size()
                        << " accounts and " << state->categories()->count() << " categories\n";
    return 0;
}
