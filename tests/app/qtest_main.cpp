// GoogleTest main for Qt-side tests: one QApplication for the whole run.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) needs no display, whatever the tests need later.
    if (::testing::GTEST_FLAG(list_tests) ||
        (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Logs, settings and data of the code under test stay in a folder of this test process
    // (tests that point one of them elsewhere themselves keep their choice).
    QTemporaryDir home(QStringLiteral(ORVANE_TEST_HOME "/run-XXXXXX"));
    for (const char *name : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, (home.path() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit());
    // Animations end at once, so every frame a test looks at is the last one.
    if (!qEnvironmentVariableIsSet("ORVANE_REDUCE_MOTION"))
        qputenv("ORVANE_REDUCE_MOTION", "1");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
