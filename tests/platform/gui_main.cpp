// Test entry for the suites that need the window system: the application
// object is made first, as the program does. A scale factor is set in the
// environment beforehand: the toolkit must start unscaled all the same (every
// pixel test depends on it) and hand the setting back afterwards.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/forms.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_SCALE_FACTOR", "2", 1);
    unsetenv("QT_ENABLE_HIGHDPI_SCALING");
    Application->Initialize();
    const int result = RUN_ALL_TESTS();
    Application->Finalize();
    return result;
}
