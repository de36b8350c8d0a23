// Test entry for the suites that need the window system: the application
// object is made first, as the program does.
#include <gtest/gtest.h>

#include "platform/forms.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    const int result = RUN_ALL_TESTS();
    Application->Finalize();
    return result;
}
