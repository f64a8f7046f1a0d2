#pragma once

#include "app/Application.h"
#include "support/TestMain.h"

// As TALLIMOR_TEST_MAIN, for tests of the program's own Application object
// (identity, translators, start-up) instead of a plain QApplication.
// The constructor installs the translators of the desktop's language; the
// tests start from English whatever the machine's locale is.
#define TALLIMOR_APPLICATION_TEST_MAIN(TestObject)                      \
    int main(int argc, char** argv)                                     \
    {                                                                   \
        TestEnvironment::isolate();                                     \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))             \
            qputenv("QT_QPA_PLATFORM", "offscreen");                    \
        QLocale::setDefault(QLocale::c());                              \
        Application app(argc, argv);                                    \
        TestObject tc;                                                  \
        return QTest::qExec(&tc, argc, argv);                           \
    }
