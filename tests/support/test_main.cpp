// The main of every test executable: registers the types under test, then runs the tests.
#include <gtest/gtest.h>

#include "tests/support/types_under_test.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    registerTypesUnderTest();
    return RUN_ALL_TESTS();
}
