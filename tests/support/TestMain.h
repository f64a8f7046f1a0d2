#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

namespace TestEnvironment {

// Points every location the program could write to (data directory,
// QSettings, XDG paths) into one fresh temporary directory, so no test
// touches the user's real data. Call before the application object exists.
QTemporaryDir& isolate();

// Gives the offscreen platform these screens, the first the primary, in
// place of its one 800 x 600 screen; nothing when the list is empty or the
// tests run on another platform. Call before the application object exists.
void useOffscreenScreens(const QList<QRect>& screens);

}

#define TALLIMOR_TEST_MAIN(TestObject) TALLIMOR_TEST_MAIN_ON_SCREENS(TestObject)

// The tests of TestObject on the offscreen screens of the given geometries.
#define TALLIMOR_TEST_MAIN_ON_SCREENS(TestObject, ...)                  \
    int main(int argc, char** argv)                                     \
    {                                                                   \
        TestEnvironment::isolate();                                     \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))             \
            qputenv("QT_QPA_PLATFORM", "offscreen");                    \
        TestEnvironment::useOffscreenScreens({__VA_ARGS__});            \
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
