#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

namespace TestEnvironment {

// Points every location the program could write to (data directory,
// QSettings, XDG paths) into one fresh temporary directory, so no test
// touches the user's real data. Call before the application object exists.
QTemporaryDir& isolate();

}

#define TALLIMOR_TEST_MAIN(TestObject)                                  \
    int main(int argc, char** argv)                                     \
    {                                                                   \
        TestEnvironment::isolate();                                     \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))             \
            qputenv("QT_QPA_PLATFORM", "offscreen");                    \
        QApplication app(argc, argv);                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                        \
        TestObject tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                      \
        return QTest::qExec(&tc, argc, argv);                           \
    }

#define TALLIMOR_TEST_GUILESS_MAIN(TestObject)                          \
    int main(int argc, char** argv)                                     \
    {                                                                   \
        TestEnvironment::isolate();                                     \
        QCoreApplication app(argc, argv);                               \
        TestObject tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                      \
        return QTest::qExec(&tc, argc, argv);                           \
    }
