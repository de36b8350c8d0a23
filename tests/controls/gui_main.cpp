// Test entry: the application object is made first, as the program does.
// Listing the tests (as test discovery does at build time) needs no window
// system, so the application is not made then.
#include <gtest/gtest.h>

#include "platform/forms.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests)) Application->Initialize();
    return RUN_ALL_TESTS();
}
