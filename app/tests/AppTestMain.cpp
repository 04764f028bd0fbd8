/*
 * Runs all registered GoogleTest tests with a virtual display set up around them.
 */
#include <gtest/gtest.h>

#include "VirtualDisplay.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new apptest::VirtualDisplay);
    return RUN_ALL_TESTS();
}
