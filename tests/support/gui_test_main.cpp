/*
 * Runs all GUI tests inside one offscreen QApplication.
 */
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QUINTAROLL_BIN_DIR", QUINTAROLL_BIN_DIR);
    qputenv("QUINTAROLL_SOURCE_DIR", QUINTAROLL_SOURCE_DIR);
    // Set before the QApplication is built, since it picks its platform then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
