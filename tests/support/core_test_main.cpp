/*
 * Runs every test under a QCoreApplication after exporting the build and source directories.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QUINTAROLL_BIN_DIR", QUINTAROLL_BIN_DIR);
    qputenv("QUINTAROLL_SOURCE_DIR", QUINTAROLL_SOURCE_DIR);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
