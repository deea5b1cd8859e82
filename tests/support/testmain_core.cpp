/*
 * The application object comes first and outlives endTests, so cleanups can still use Qt.
 */
#include "testenvironment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testenv::prepare();
    const int result = RUN_ALL_TESTS();
    testenv::endTests();
    return result;
}
